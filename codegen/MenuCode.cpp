#include "MenuCode.h"

namespace zrn {

namespace {

std::string itemHandler(const std::string& item) {
    return "[" + item + "click]\r\n'Place your code here\r\nWait";
}

// ", " Q X Q ", [Xclick]" for an item, ",  | " for a separator.
void appendItem(std::string& statement, const std::string& item, bool first) {
    if (item == kSeparatorItem) {
        statement += ",  | ";
        return;
    }
    if (!first) statement += ", ";
    statement += "\"" + item + "\", [" + item + "click]";
}

std::string designItem(const std::string& item) {
    return (item == kSeparatorItem ? std::string("|") : item) + "/";
}

}  // namespace

void emitMenuBar(const Design& design, GenerationPass& pass) {
    for (int m = 0; m < kMenuCount && !design.menu(m, 0).empty(); ++m) {
        const std::string& title = design.menu(m, 0);
        std::string statement = "Menu #main, \"" + title + "\"";
        std::string designLine = "Menu/" + title + "/";
        for (int r = 1; r < kMenuRows && !design.menu(m, r).empty(); ++r) {
            const std::string& item = design.menu(m, r);
            appendItem(statement, item, false);
            if (item != kSeparatorItem) pass.addHandler(itemHandler(item));
            designLine += designItem(item);
        }
        pass.controlSetup += statement + kCrLf;
        pass.designMenuLines += designLine + kCrLf;
    }
}

void emitPopupMenu(const Design& design, GenerationPass& pass) {
    if (!design.hasPopupMenu()) return;
    std::string list;
    std::string designLine = "popupMenu/";
    for (int i = 0; i < kPopupEntries && !design.popupMenuTable[static_cast<size_t>(i)].empty();
         ++i) {
        const std::string& item = design.popupMenuTable[static_cast<size_t>(i)];
        appendItem(list, item, i == 0);
        if (item != kSeparatorItem) pass.addHandler(itemHandler(item));
        designLine += designItem(item);
    }
    pass.addHandler("[popupMenu]\r\npopupMenu " + list + "\r\nWait\r\n");
    pass.designMenuLines += designLine + kCrLf;
}

}  // namespace zrn
