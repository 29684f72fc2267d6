#include "ProgramLines.h"

namespace zrn {

std::vector<std::string_view> splitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    while (start < text.size()) {
        const size_t newline = text.find('\n', start);
        const size_t end = newline == std::string_view::npos ? text.size() : newline + 1;
        lines.push_back(text.substr(start, end - start));
        start = end;
    }
    return lines;
}

std::string_view withoutLineEnd(std::string_view line) {
    if (!line.empty() && line.back() == '\n') line.remove_suffix(1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

std::string joinedLines(const std::vector<std::string_view>& lines) {
    size_t size = 0;
    for (const auto line : lines) size += line.size();
    std::string text;
    text.reserve(size);
    for (const auto line : lines) text += line;
    return text;
}

}  // namespace zrn
