#include "CommandWords.h"

#include <algorithm>

#include "ConstantText.h"
#include "model/NumberText.h"
#include "model/Colors.h"

namespace zrn {

SentText sentText(TokenSpan items) {
    SentText sent;
    size_t start = 0;
    for (size_t i = 0; i <= items.size(); ++i) {
        if (i < items.size() && !isSymbol(items[i], ';')) continue;
        const TokenSpan item = items.subspan(start, i - start);
        start = i + 1;
        if (item.empty()) continue;
        const auto text = constantText(item);
        if (!text) {
            sent.complete = false;
            break;
        }
        sent.text += *text;
    }
    return sent;
}

std::string_view trimmedSpaces(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

std::vector<std::string_view> pieces(std::string_view text, char separator) {
    std::vector<std::string_view> found;
    for (size_t start = 0; start < text.size();) {
        const size_t end = std::min(text.find(separator, start), text.size());
        const std::string_view piece = trimmedSpaces(text.substr(start, end - start));
        if (!piece.empty()) found.push_back(piece);
        start = end + 1;
    }
    return found;
}

bool startsWithWord(std::string_view lowerText, std::string_view word) {
    return lowerText.substr(0, word.size()) == word &&
           (lowerText.size() == word.size() || lowerText[word.size()] == ' ');
}

std::optional<std::int32_t> namedColor(std::string_view colorText) {
    const std::string lower = lowerAscii(trimmedSpaces(colorText));
    for (const auto& color : namedColors())
        if (lowerAscii(color.name) == lower) return color.value;
    if (lower == "palegray") return colorNameToValue("Lightgray");
    const auto parts = pieces(lower, ' ');
    if (parts.size() != 3) return std::nullopt;
    std::int32_t value = 0;
    for (size_t i = 0; i < parts.size(); ++i) {
        const auto part = parseWholeNumber(parts[i]);
        if (!part || *part < 0 || *part > 255) return std::nullopt;
        value |= static_cast<std::int32_t>(*part) << (8 * i);
    }
    if (colorValueToName(value).empty()) return std::nullopt;
    return value;
}

}  // namespace zrn
