#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ControlReader.h"
#include "ImportReport.h"
#include "ProgramScan.h"
#include "WindowPlaces.h"
#include "model/Design.h"

namespace zrn {

// Reads what a program sends a window and its controls after opening it,
// before it waits: the window's font, a graphicbox's fill colour and the
// popup menu the right button shows.
class WindowCommands {
public:
    WindowCommands(const ProgramScan& scan, const ScannedWindow& window, ImportReport& report, Design& design,
                   const ControlReader& controls);

    void read();
    // The popup menu's statement and items, once read.
    std::optional<size_t> popupStatement() const { return popupStatement_; }
    const std::vector<MenuItemPlace>& popupItems() const { return popupItems_; }
    bool popupExact() const { return popupExact_; }
    const std::vector<TextRange>& popupTexts() const { return popupTexts_; }
    // The string of the font command in force for the window, when it is
    // one string alone ("font Arial 10"); fontExact() is false when another
    // command sets the font.
    std::optional<TextRange> fontString() const { return fontString_; }
    bool fontExact() const { return fontExact_; }
    // Whether the program sends the window "when rightButtonUp".
    bool rightButtonHooked() const { return rightButtonHooked_; }
    // Whether the window's commands are print statements ("print #w, ...").
    bool printsCommands() const { return printsCommands_; }

private:
    struct PopupHook {
        std::string branch;
        size_t statement = 0;
    };

    void readCommand(size_t statement, const std::string& handle, std::string_view command, bool finished);
    void readFont(size_t statement, std::string_view command);
    void placeFont(size_t statement, bool aloneInItsString);
    void readFill(size_t statement, std::string_view color, PlacedControl& control);
    void hookPopup(size_t statement, std::string_view command, bool finished, bool window);
    void readPopup();

    const ProgramScan& scan_;
    const ScannedWindow& window_;
    ImportReport& report_;
    Design& design_;
    const ControlReader& controls_;
    std::string windowHandle_;  // lower case
    std::optional<PopupHook> windowPopup_;
    std::vector<PopupHook> controlPopups_;
    std::optional<size_t> popupStatement_;
    std::vector<MenuItemPlace> popupItems_;
    bool popupExact_ = true;
    std::vector<TextRange> popupTexts_;
    std::optional<TextRange> fontString_;
    bool fontExact_ = true;
    bool printsCommands_ = false;
    bool rightButtonHooked_ = false;
};

}  // namespace zrn
