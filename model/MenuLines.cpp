#include "MenuLines.h"

namespace zrn {

namespace {

bool isItemLine(const std::string& line) { return line.rfind(kItemPrefix, 0) == 0; }

}  // namespace

std::vector<std::string> menuBarLines(const Design& design) {
    std::vector<std::string> lines;
    for (int m = 0; m < kMenuCount && !design.menu(m, 0).empty(); ++m) {
        lines.push_back(design.menu(m, 0));
        for (int r = 1; r < kMenuRows && !design.menu(m, r).empty(); ++r)
            lines.push_back(kItemPrefix + design.menu(m, r));
    }
    return lines;
}

void storeMenuBarLines(std::vector<std::string> lines, Design& design) {
    size_t first = 0;
    while (first < lines.size() && !lines[first].empty() && lines[first].front() == '.') ++first;
    clearMenuTable(design);
    int m = 0;
    for (size_t i = first; i < lines.size();) {
        const std::string& title = lines[i++];
        if (m == kMenuCount || title.empty()) break;
        design.menu(m, 0) = title;
        int r = 1;
        for (; i < lines.size() && isItemLine(lines[i]); ++i)
            if (r < kMenuRows) design.menu(m, r++) = lines[i].substr(kItemPrefix.size());
        ++m;
    }
}

void clearMenuTable(Design& design) {
    for (auto& cell : design.menuTable) cell.clear();
}

std::vector<std::string> popupMenuLines(const Design& design) {
    std::vector<std::string> lines;
    for (const auto& item : design.popupMenuTable) {
        if (item.empty()) break;
        lines.push_back(item);
    }
    return lines;
}

void storePopupMenuLines(std::vector<std::string> lines, Design& design) {
    size_t first = 0;
    while (first < lines.size() && lines[first] == kSeparatorItem) ++first;
    clearPopupTable(design);
    size_t slot = 0;
    for (size_t i = first; i < lines.size() && slot < design.popupMenuTable.size(); ++i) {
        if (lines[i].empty()) break;
        design.popupMenuTable[slot++] = lines[i];
    }
}

void clearPopupTable(Design& design) {
    for (auto& cell : design.popupMenuTable) cell.clear();
}

}  // namespace zrn
