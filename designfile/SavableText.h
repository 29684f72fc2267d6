#pragma once

#include <optional>
#include <string_view>

namespace zrn {

// Where a text is typed decides what it may hold.
enum class TextPlace {
    Caption,    // captions, control texts, the window caption
    MenuEntry,  // menu titles, menu items, popup items
};

// The first character that may not be typed into a text of that place, or
// none. Nothing outside Windows-1252 can be saved, nor a control character
// (below 32: a line break would end the line of the design file or of the
// program); menu entries also refuse "/", which separates the design file's
// fields, and the double quote, which Liberty BASIC's menu statements do not
// take.
std::optional<char32_t> firstRefusedCharacter(std::string_view text, TextPlace place);

}  // namespace zrn
