#include "MenuStatements.h"

#include <utility>

#include "codegen/BasicString.h"
#include "programimport/StatementTokens.h"

namespace zrn {

MenuStatements::MenuStatements(const WindowPlaces& places, std::string_view lowerProgram, Renaming renamedBranch)
    : places_(places), lowerProgram_(lowerProgram), renamedBranch_(std::move(renamedBranch)) {}

std::string MenuStatements::menuBar(const Design& design, std::string_view separator) {
    std::string statements;
    for (int m = 0; m < kMenuCount && !design.menu(m, 0).empty(); ++m) {
        if (m > 0) statements += separator;
        statements += "menu " + places_.handle + ", " + basicString(design.menu(m, 0));
        for (int r = 1; r < kMenuRows && !design.menu(m, r).empty(); ++r)
            appendItem(statements, design.menu(m, r), false);
    }
    return statements;
}

std::string MenuStatements::popupMenu(const Design& design) {
    std::string statement = "popupmenu ";
    for (size_t e = 0; e < design.popupMenuTable.size() && !design.popupMenuTable[e].empty(); ++e)
        appendItem(statement, design.popupMenuTable[e], e == 0);
    return statement;
}

void MenuStatements::appendItem(std::string& statement, const std::string& item, bool first) {
    if (!first) statement += ", ";
    if (item == kSeparatorItem) {
        statement += "|";
        return;
    }
    statement += basicString(item) + ", " + branchFor(item);
}

std::string MenuStatements::branchFor(const std::string& item) {
    for (const MenuItemPlace& known : places_.menuItems)
        if (known.text == item && !known.branch.empty()) return renamedBranch_(known.branch);
    std::string label = labels_.next(item);
    while (lowerProgram_.find(lowerAscii(label)) != std::string_view::npos) label = labels_.next(item);
    stubs_.push_back(label + places_.lineEnding + "'Place your code here" + places_.lineEnding + "Wait");
    return label;
}

}  // namespace zrn
