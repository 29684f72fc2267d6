#pragma once

#include <string>

#include "model/Design.h"

namespace zrn {

// The design-file text of a design (UTF-8, no final line break): what the
// generator writes beside the program, without building the program.
std::string designFileText(const Design& design);

}  // namespace zrn
