#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "StatementTokens.h"

namespace zrn {

// The text a print statement sends: its items joined, as Liberty BASIC joins
// "font "; "arial" (a ";" at the end only keeps the line open). complete is
// false when an item is worked out only when the program runs: text then
// holds what comes before it.
struct SentText {
    std::string text;
    bool complete = true;
};
SentText sentText(TokenSpan items);

// Commands inside a string are separated by single spaces, not tabs.
std::string_view trimmedSpaces(std::string_view text);

// The pieces of a text between separators, spaces around them trimmed and
// empty ones left out: "down; fill red; flush", "Courier New 10".
std::vector<std::string_view> pieces(std::string_view text, char separator);

// Whether a command, in lower case, is word alone or word and more after a blank.
bool startsWithWord(std::string_view lowerText, std::string_view word);

// A colour as the program names it: a name in any case, or red, green and
// blue numbers that make one of the named colours.
std::optional<std::int32_t> namedColor(std::string_view colorText);

}  // namespace zrn
