#include "MenuCode.h"

#include "BasicString.h"
#include "TextAppend.h"

namespace zrn {

namespace {

std::string itemHandler(std::string_view label) { return joined(label, "\r\n'Place your code here\r\nWait"); }

// ", " text ", [label]" for an item, ",  | " for a separator. An item's
// handler section is added on the way, so its label is the one handed out
// in the order the sections come.
void appendItem(std::string& statement, const std::string& item, bool first, GenerationPass& pass) {
    if (item == kSeparatorItem) {
        statement += ",  | ";
        return;
    }
    const std::string label = pass.itemLabels.next(item);
    append(statement, first ? "" : ", ", basicString(item), ", ", label);
    pass.addHandler(itemHandler(label));
}

}  // namespace

void emitMenuBar(const Design& design, GenerationPass& pass) {
    for (int m = 0; m < kMenuCount && !design.menu(m, 0).empty(); ++m) {
        const std::string& title = design.menu(m, 0);
        std::string statement = "Menu #" + design.handle + ", " + basicString(title);
        for (int r = 1; r < kMenuRows && !design.menu(m, r).empty(); ++r) {
            const std::string& item = design.menu(m, r);
            appendItem(statement, item, false, pass);
        }
        pass.controlSetup += statement + kCrLf;
    }
}

void emitPopupMenu(const Design& design, GenerationPass& pass) {
    if (!design.hasPopupMenu()) return;
    std::string list;
    for (int i = 0; i < kPopupEntries && !design.popupMenuTable[static_cast<size_t>(i)].empty(); ++i) {
        const std::string& item = design.popupMenuTable[static_cast<size_t>(i)];
        appendItem(list, item, i == 0, pass);
    }
    pass.addHandler("[popupMenu]\r\npopupMenu " + list + "\r\nWait\r\n");
}

}  // namespace zrn
