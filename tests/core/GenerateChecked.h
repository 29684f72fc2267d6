#pragma once

#include <string_view>

#include "codegen/GenerateCode.h"

namespace zrn::test {

// The generator's output for a design; fails the running test when the
// program breaks a Liberty BASIC rule the checker knows.
GeneratedOutput generateChecked(const Design& design, std::string_view dateTime = "DATE");

}  // namespace zrn::test
