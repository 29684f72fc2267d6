#pragma once

#include <string>
#include <string_view>

namespace zrn::test {

// The generator's program rewritten the loose way people write Liberty
// BASIC, as Liberty BASIC reads it the same: numbers held in variables set on
// the line before (now and then as a sum, or x counted back from
// WindowWidth), no comma after a handle that a text follows, none between a
// corner and x, the array shorthand "names$(", a statement continued with
// "_" and a comment, the window type's suffixes reversed in mixed case, and
// the font command printed with a ";" at its end. seed picks which.
std::string loosenProgram(std::string_view generated, unsigned seed);

}  // namespace zrn::test
