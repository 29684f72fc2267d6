#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "MenuStatements.h"
#include "TextEdits.h"
#include "model/Design.h"
#include "model/ReferenceRenames.h"
#include "programimport/WindowPlaces.h"

namespace zrn {

// Works out the text edits that carry what changed in a window opened in
// place from its design at open to its design now.
class WindowEditor {
public:
    WindowEditor(std::string_view program, const WindowPlaces& places, const Design& atOpen, const Design& now);

    // False when a change cannot be written in place (see error()).
    bool edit();
    const std::string& error() const { return error_; }
    const std::vector<TextEdit>& edits() const { return edits_; }
    const std::vector<std::string>& notes() const { return notes_; }

private:
    using Geometry = std::array<std::optional<int>, 4>;

    void matchControls();
    void editWindow();
    void editSize(const std::optional<ArgumentPlace>& place, float atOpen, float now, std::string_view name);
    void editColors();
    void insertBeforeOpen(const std::string& statement);
    void editFont();
    void insertAfterOpen(const std::string& statement);
    void editControl(const ControlPlace& place, const PlacedControl& atOpen, size_t nowPosition);
    void editName(const ControlPlace& place, const PlacedControl& atOpen, size_t nowPosition);
    void renameReferences();
    std::string renamed(const std::string& statement) const;
    void editText(const ControlPlace& place, const std::string& atOpen, const std::string& now);
    void deleteControl(const ControlPlace& place);
    // Another control of the window is defined with the same handle: the
    // program's commands to it may reach either, so the control is neither
    // deleted nor renamed. True after failing with why ("deleted").
    bool refusedForSharedHandle(const ControlPlace& place, std::string_view change);
    void editMenus();
    void addPopupMenu(MenuStatements& menus);
    void removePopupMenu();
    std::string windowCommand(const std::string& command) const;
    void addControls();
    void addStubs();
    std::string indentationOf(size_t at) const;
    size_t lineStartOf(size_t at) const;
    const std::string& lowerProgram();
    Geometry written(const Design& design, const PlacedControl& control, const std::string& corner) const;
    void replace(const ArgumentPlace& place, std::string text, std::string_view what);
    void replaceRange(TextRange range, std::string text);
    void fail(std::string why);

    std::string_view program_;
    const WindowPlaces& places_;
    const Design& atOpen_;
    const Design& now_;
    // For each control at open, where it is now; the controls from
    // firstNew_ on are new.
    std::vector<std::optional<size_t>> nowIndex_;
    size_t firstNew_ = 0;
    std::vector<TextEdit> edits_;
    std::vector<std::string> notes_;
    std::vector<std::string> stubs_;
    // The renamed controls, and which words of the program name them.
    NameChanges renames_;
    ReferenceScope renameScope_{.everyWord = false, .arrays = {}};
    std::string lowerProgram_;
    // How many of the window's controls each handle (lower case) defines,
    // counted when first needed.
    std::unordered_map<std::string, int> handleCounts_;
    std::string error_;
};

}  // namespace zrn
