#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "model/ControlKind.h"

namespace zrn {

// A range of bytes of the program text: [begin, end).
struct TextRange {
    size_t begin = 0;
    size_t end = 0;
    bool operator==(const TextRange&) const = default;
};

// One argument of a statement as the program writes it.
struct ArgumentPlace {
    TextRange range;
    bool literal = false;  // a plain number ("12", "-3") or string, not an expression
};

// A menu or popup menu item, as the design holds its text, and the branch
// the program gives it, as written ("[save]").
struct MenuItemPlace {
    std::string text;
    std::string branch;
};

// Where a control of the design is defined in the program.
struct ControlPlace {
    ControlKind kind = ControlKind::Button;
    int index = 1;
    TextRange statement;  // from its first byte to its last, continuation lines included
    std::string handle;   // as written: "#main.ok"
    TextRange handleRange;
    std::string extension;              // what follows the window's handle and ".": "ok"
    std::optional<ArgumentPlace> text;  // the caption, text or picture
    // x, y, width and height, as far as the statement gives them.
    std::array<std::optional<ArgumentPlace>, 4> geometry;
    std::string corner = "ul";  // lower case
};

// Where a window of the design and everything of it is defined in the
// program, so that a save can change those bytes and no others.
struct WindowPlaces {
    std::string handle;                // as written: "#main"
    TextRange open;                    // the open statement
    size_t openLineStart = 0;          // where the line it is on starts, continued lines included
    std::optional<TextRange> caption;  // its caption expression
    TextRange type;                    // its type word
    // The values of the WindowWidth and WindowHeight assignments in force.
    std::optional<ArgumentPlace> width;
    std::optional<ArgumentPlace> height;
    // The values of the colour assignments in force, in the order of
    // ForegroundColor$, BackgroundColor$, TexteditorColor$, TextboxColor$,
    // ComboboxColor$ and ListboxColor$.
    std::array<std::optional<ArgumentPlace>, 6> colors;
    // The window's size in pixels as the program sets it, which a control
    // placed from another corner than the upper left counts from (the
    // design may have widened the window for its menu titles).
    int frameWidth = 0;
    int frameHeight = 0;
    // The string of the font command in force ("font Arial 10"), when it
    // is one string alone; fontExact is false when another command sets it.
    std::optional<TextRange> font;
    bool fontExact = true;
    // The program sends the window "when rightButtonUp", which a popup menu
    // added here would take over.
    bool rightButtonHooked = false;
    // The window's commands are print statements ("print #w, "..."") rather
    // than "#w "..."".
    bool printsCommands = false;
    std::vector<TextRange> menus;          // the window's menu statements
    std::optional<TextRange> popupmenu;    // the popup menu's statement
    std::vector<MenuItemPlace> menuItems;  // the items of both, as read
    std::vector<TextRange> menuTexts;      // the titles and item texts of both, as written
    // The menu bar and the popup menu were read without a note: rewritten,
    // they lose nothing of the program's.
    bool menusExact = true;
    bool popupExact = true;
    std::vector<ControlPlace> controls;  // in the design's order
    // Where a new control statement goes: the start of the line after the
    // window's last control statement (of the open statement's line when it
    // has none), with the indentation and line ending of that statement's
    // line. A last line without a line ending gets one first; when the open
    // statement follows on that line, the new statement goes right after the
    // last control statement, after a ":".
    size_t newControlAt = 0;
    bool lineEndingFirst = false;
    bool onTheSameLine = false;
    std::string indentation;
    std::string lineEnding = "\r\n";
};

}  // namespace zrn
