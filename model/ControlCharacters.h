#pragma once

#include <string>
#include <string_view>

#include "Design.h"

namespace zrn {

// A character below 32 (a line break, a tab...) in a text would end a line of
// the design file or of the program in some editor, so that what follows it
// becomes a line of its own: no text the design holds may contain one.
bool hasControlCharacter(std::string_view text);
// Takes them out of text; true when there were any.
bool removeControlCharacters(std::string& text);
// Whether any text of the design (captions, control texts, menu entries,
// bitmap paths, the window type and the font) holds one.
bool designHasControlCharacter(const Design& design);

}  // namespace zrn
