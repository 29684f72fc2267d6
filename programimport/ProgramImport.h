#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "WindowPlaces.h"
#include "model/Design.h"

namespace zrn {

// One place where a program could not be taken over exactly, and what the
// import did instead: the lines of the import report.
struct ImportNote {
    int line = 0;           // where the statement starts, counted from 1
    std::string statement;  // as written, continuation lines joined
    std::string action;     // what was done instead, as a sentence
};

// A window the program opens that can hold controls.
struct ProgramWindow {
    std::string handle;   // as the open statement writes it: "#main"
    std::string caption;  // the caption when it is a string literal, else empty
    int line = 0;
};

// The windows of a program (UTF-8 text), in the order it opens them.
std::vector<ProgramWindow> programWindows(std::string_view programText);

struct ProgramImport {
    bool imported = false;
    // Why nothing was imported, as one line: the program opens no window
    // that can hold controls, or none with the handle asked for.
    std::string error;
    Design design;
    std::vector<ImportNote> notes;
};

// Reads one window of a program onto a copy of start (whose menus and
// controls are cleared first), the way the designer's Open reads a design
// file. windowIndex counts the windows programWindows lists.
ProgramImport importProgram(std::string_view programText, size_t windowIndex, const Design& start);
// The same for the first window whose handle is windowHandle (letter case
// aside), or the first window of all when windowHandle is empty.
ProgramImport importProgram(std::string_view programText, std::string_view windowHandle, const Design& start);

// One window of a program read for editing in place: the design, and where
// each part of it is defined in the program.
struct InPlaceImport {
    ProgramImport import;
    WindowPlaces places;
};
InPlaceImport importProgramInPlace(std::string_view programText, size_t windowIndex, const Design& start);

// One report line: "Line 12: <statement> -> <action>".
std::string importNoteText(const ImportNote& note);

}  // namespace zrn
