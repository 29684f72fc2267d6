#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zrn::test {

// Checks a program against the Liberty BASIC rules a generated program can
// break: every branch label it references is defined exactly once and is a
// valid label (letters, digits and dots, not starting with a digit); every
// string literal closes on its line; every statement has the shape of its
// kind; controls and menus come before the window opens and no control
// extension is used twice. Not a full parser: it knows the statements the
// generator writes. Returns the problems, each "line N: what"; none for a
// sound program.
std::vector<std::string> checkLibertyBasic(std::string_view program);

}  // namespace zrn::test
