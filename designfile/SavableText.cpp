#include "SavableText.h"

#include <algorithm>

#include "text/Cp1252.h"

namespace zrn {

namespace {

bool refusedByte(char c, TextPlace place) {
    return static_cast<unsigned char>(c) < 32 || (place == TextPlace::MenuEntry && (c == '/' || c == '"'));
}

}  // namespace

std::optional<char32_t> firstRefusedCharacter(std::string_view text, TextPlace place) {
    const auto outside = firstCharacterOutsideCp1252(text);
    const auto special = std::find_if(text.begin(), text.end(), [place](char c) { return refusedByte(c, place); });
    if (special == text.end()) return outside;
    // Both rules apply: the earlier offender is the one to name.
    const auto before = text.substr(0, static_cast<size_t>(special - text.begin()));
    if (outside && firstCharacterOutsideCp1252(before)) return outside;
    return static_cast<char32_t>(static_cast<unsigned char>(*special));
}

}  // namespace zrn
