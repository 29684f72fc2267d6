#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ControlReader.h"
#include "ImportReport.h"
#include "ProgramScan.h"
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

private:
    struct PopupHook {
        std::string branch;
        size_t statement = 0;
    };

    void readCommand(size_t statement, const std::string& handle, std::string_view command, bool finished);
    void readFont(size_t statement, std::string_view command);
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
};

}  // namespace zrn
