#pragma once

#include <string>
#include <vector>

#include "model/Design.h"

namespace zrn {

// What the user should know before running the generated program, one line
// each: a bitmap button without a picture is written with an empty bitmap
// name, at which Liberty BASIC stops.
std::vector<std::string> programWarnings(const Design& design);

}  // namespace zrn
