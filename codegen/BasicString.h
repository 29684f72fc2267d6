#pragma once

#include <string>
#include <string_view>

namespace zrn {

// A text from the design as a Liberty BASIC string expression. Its string
// literals have no escape for a double quote, so a text holding one is cut
// at each quote: the pieces become literals, each quote becomes chr$(34),
// all joined by " + " (empty pieces left out). Any other text is one plain
// literal.
std::string basicString(std::string_view text);

}  // namespace zrn
