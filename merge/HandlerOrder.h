#pragma once

#include <string>
#include <string_view>

namespace zrn {

// A generated program with its handler sections (each from its label to the
// next, after the "[quit]" section) in the order the user's program defines
// their labels; a section the user's program lacks stays right after the
// one it follows. The merge compares versions in the user's order, so a
// control moved in the design (its sections moved in the new program) never
// looks like a change to the lines around it, and the code under a label
// stays under it.
std::string inHandlerOrderOf(std::string_view generated, std::string_view user);

}  // namespace zrn
