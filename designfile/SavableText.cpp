#include "SavableText.h"

#include "Cp1252.h"

namespace zrn {

std::optional<char32_t> firstRefusedCharacter(std::string_view text, TextPlace place) {
    const auto outside = firstCharacterOutsideCp1252(text);
    if (place == TextPlace::Caption) return outside;
    // Both rules apply: the earlier offender is the one to name.
    const size_t special = text.find_first_of("/\"");
    if (special == std::string_view::npos) return outside;
    if (outside && firstCharacterOutsideCp1252(text.substr(0, special))) return outside;
    return static_cast<char32_t>(text[special]);
}

}  // namespace zrn
