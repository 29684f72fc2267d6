#pragma once

#include <string>

#include "GenerationPass.h"
#include "model/Design.h"

namespace zrn {

// What one placed control contributes: its statement, handler sections, the
// window-section and array lines of its kind.
void emitControl(const Design& design, const PlacedControl& control, GenerationPass& pass);

// The control's design-file line under the given number, without a line
// break: "button/1/1200/600/1215/375/Button1/".
std::string designControlLine(const Design& design, const PlacedControl& control, int number);

}  // namespace zrn
