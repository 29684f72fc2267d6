#include "WindowFont.h"

#include <algorithm>
#include <vector>

namespace zrn {

namespace {

std::vector<std::string_view> words(std::string_view text) {
    std::vector<std::string_view> found;
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = std::min(text.find(' ', start), text.size());
        if (end > start) found.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return found;
}

std::optional<int> wholeNumber(std::string_view word) {
    if (word.empty() || word.size() > 4) return std::nullopt;
    int value = 0;
    for (const char c : word) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

}  // namespace

WindowFont WindowFont::read(std::string_view fontName) {
    WindowFont font;
    std::vector<std::string_view> parts = words(fontName);
    size_t faceWords = parts.size();
    // Sizes and styles only after a face.
    while (faceWords > 1) {
        const std::string_view word = parts[faceWords - 1];
        if (word == "bold")
            font.bold = true;
        else if (word == "italic")
            font.italic = true;
        else if (word == "underscore")
            font.underscore = true;
        else if (word == "strikeout")
            font.strikeout = true;
        else if (const auto size = wholeNumber(word); size && !font.points)
            font.points = size;
        else
            break;
        --faceWords;
    }
    if (faceWords == parts.size()) {
        // A plain face, as older files hold it, blanks and all.
        font.face = std::string(fontName);
        return font;
    }
    for (size_t i = 0; i < faceWords; ++i) font.face += (i ? " " : "") + std::string(parts[i]);
    std::replace(font.face.begin(), font.face.end(), '_', ' ');
    return font;
}

std::string WindowFont::fontName() const {
    std::string name = face;
    std::replace(name.begin(), name.end(), ' ', '_');
    if (points) name += " " + std::to_string(*points);
    if (italic) name += " italic";
    if (bold) name += " bold";
    if (underscore) name += " underscore";
    if (strikeout) name += " strikeout";
    return name;
}

}  // namespace zrn
