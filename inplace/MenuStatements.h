#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "codegen/ItemLabels.h"
#include "model/Design.h"
#include "programimport/WindowPlaces.h"

namespace zrn {

// Writes a window's menu statements and its popupmenu statement for a
// program edited in place: an item keeps the branch the program gave an
// item of the same text; any other gets a label of the designer's that the
// program does not use, and a stub section for it. A kept branch goes
// through renamedBranch (a renamed control's labels are renamed); the texts
// stay as the design holds them.
class MenuStatements {
public:
    using Renaming = std::function<std::string(const std::string&)>;
    MenuStatements(const WindowPlaces& places, std::string_view lowerProgram, Renaming renamedBranch);

    // "menu #w, "&File", "&Open", [open], |, "E&xit", [quit]", one for each
    // menu of the design, joined by separator.
    std::string menuBar(const Design& design, std::string_view separator);
    // "popupmenu "Cut", [cut], "Paste", [paste]".
    std::string popupMenu(const Design& design);
    // The stub sections of the new labels, lines ended with lineEnding.
    const std::vector<std::string>& stubs() const { return stubs_; }

private:
    void appendItem(std::string& statement, const std::string& item, bool first);
    std::string branchFor(const std::string& item);

    const WindowPlaces& places_;
    std::string_view lowerProgram_;
    Renaming renamedBranch_;
    ItemLabels labels_;
    std::vector<std::string> stubs_;
};

}  // namespace zrn
