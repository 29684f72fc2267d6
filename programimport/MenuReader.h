#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ImportReport.h"
#include "ProgramScan.h"
#include "WindowPlaces.h"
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

    // Each item read, as the design holds its text, with its branch as the
    // program writes it ("[save]"), in the order read.
    const std::vector<MenuItemPlace>& items() const { return items_; }
    // Nothing was reported while reading: the menus read are what the
    // program says.
    bool exact() const { return report_.size() == notesBefore_ && !oddBranch_; }
    // Where the titles and item texts stand in the program: text, not code
    // that names a control.
    const std::vector<TextRange>& texts() const { return texts_; }
    // The popupmenu statement the popup menu was read from.
    std::optional<size_t> popupStatement() const { return popupStatement_; }

private:
    std::vector<std::string> entries(size_t statement, const std::vector<TokenSpan>& arguments, size_t firstArgument);
    // None for an expression, which is reported.
    std::optional<std::string> entryText(size_t statement, std::string_view source, TokenSpan argument);

    const ProgramScan& scan_;
    ImportReport& report_;
    Design& design_;
    size_t notesBefore_;
    // An item's branch is not one branch label: written again, it could
    // read as something else.
    bool oddBranch_ = false;
    std::vector<MenuItemPlace> items_;
    std::vector<TextRange> texts_;
    std::optional<size_t> popupStatement_;
    int menus_ = 0;
    bool menuBarEnded_ = false;
};

}  // namespace zrn
