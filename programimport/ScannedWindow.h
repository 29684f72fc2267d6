#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zrn {

// The colour variables of a window, in the design file's order.
inline constexpr std::array<std::string_view, 6> kColorVariables{
    "foregroundcolor$", "backgroundcolor$", "texteditorcolor$", "textboxcolor$", "comboboxcolor$", "listboxcolor$",
};

// The assignments in force where a window opens, as numbers of the
// statements the scan kept.
struct WindowSettings {
    std::optional<size_t> width;
    std::optional<size_t> height;
    std::array<std::optional<size_t>, kColorVariables.size()> colors;
};

// What the program did about one window it opens, as numbers of the
// statements the scan kept.
struct ScannedWindow {
    size_t open = 0;
    std::string handle;     // as written
    std::string_view type;  // lower case, spelled as the design spells it
    size_t captionEnd = 1;  // the caption is tokens 1 up to this one of the open
    // Its control, menu and other set-up statements, in program order.
    std::vector<size_t> setup;
    // IF statements that make one of its controls after THEN: the control
    // exists only when the condition holds, so the designer leaves it out.
    std::vector<size_t> conditionalSetup;
    // Where its settings are in the scan (see ProgramScan::settingsOf);
    // windows opened one after another without new assignments share them.
    size_t settings = 0;
    // Where the commands sent after the open, up to the next wait, start and
    // end in the scan's log of commands (see ProgramScan::commandsOf).
    size_t commandsFrom = 0;
    size_t commandsTo = 0;
};

}  // namespace zrn
