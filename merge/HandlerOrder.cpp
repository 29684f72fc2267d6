#include "HandlerOrder.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "ProgramLines.h"

namespace zrn {

namespace {

// "[name]" at the start of a line, or empty.
std::string_view labelOf(std::string_view line) {
    if (!line.starts_with('[')) return {};
    const size_t close = line.find(']');
    return close == std::string_view::npos ? std::string_view() : line.substr(0, close + 1);
}

struct Section {
    size_t from;  // line index
    size_t to;    // one past its last line
    long long key;
};

}  // namespace

std::string inHandlerOrderOf(std::string_view generated, std::string_view user) {
    const auto lines = splitLines(generated);
    const auto quit = std::find_if(lines.begin(), lines.end(),
                                   [](std::string_view line) { return withoutLineEnd(line) == "[quit]"; });
    if (quit == lines.end()) return std::string(generated);
    size_t first = static_cast<size_t>(quit - lines.begin()) + 1;
    while (first < lines.size() && labelOf(lines[first]).empty()) ++first;

    std::unordered_map<std::string_view, long long> userOrder;
    const auto userLines = splitLines(user);
    for (size_t i = 0; i < userLines.size(); ++i)
        if (const auto label = labelOf(userLines[i]); !label.empty())
            userOrder.emplace(label, static_cast<long long>(i));

    std::vector<Section> sections;
    long long key = -1;
    for (size_t i = first; i < lines.size(); ++i) {
        if (labelOf(lines[i]).empty()) continue;
        if (!sections.empty()) sections.back().to = i;
        if (const auto found = userOrder.find(labelOf(lines[i])); found != userOrder.end()) key = found->second;
        sections.push_back({i, lines.size(), key});
    }
    std::stable_sort(sections.begin(), sections.end(),
                     [](const Section& a, const Section& b) { return a.key < b.key; });

    std::vector<std::string_view> ordered(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(first));
    for (const auto& section : sections)
        ordered.insert(ordered.end(), lines.begin() + static_cast<std::ptrdiff_t>(section.from),
                       lines.begin() + static_cast<std::ptrdiff_t>(section.to));
    return joinedLines(ordered);
}

}  // namespace zrn
