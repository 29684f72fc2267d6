#pragma once

#include "GenerationPass.h"
#include "model/Design.h"

namespace zrn {

// What one placed control contributes: its statement, handler sections, the
// window-section and array lines of its kind, and its design-file line.
void emitControl(const Design& design, const PlacedControl& control, GenerationPass& pass);

}  // namespace zrn
