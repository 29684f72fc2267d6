#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ImportReport.h"
#include "ProgramScan.h"
#include "model/Design.h"

namespace zrn {

// Reads menu statements and the popup menu into a design's menu tables.
class MenuReader {
public:
    MenuReader(const ProgramScan& scan, ImportReport& report, Design& design);

    // menu #h, "title", "item", [branch], |, item, [branch]...
    void readMenu(size_t statement);
    // The popup menu shown by the branch the right button goes to: the first
    // popupmenu statement from where the label or sub starts up to the next
    // wait or end. False, and reported, when the branch shows none.
    bool readPopupFrom(size_t command, std::string_view branch);

private:
    std::vector<std::string> entries(size_t statement, const std::vector<TokenSpan>& arguments,
                                     size_t firstArgument);
    // None for an expression, which is reported.
    std::optional<std::string> entryText(size_t statement, std::string_view source, TokenSpan argument);

    const ProgramScan& scan_;
    ImportReport& report_;
    Design& design_;
    int menus_ = 0;
    bool menuBarEnded_ = false;
};

}  // namespace zrn
