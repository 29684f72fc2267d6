#pragma once

#include <functional>
#include <string_view>

namespace zrn {

// One statement of a Liberty BASIC program as the interpreter sees it.
struct ProgramStatement {
    int line = 0;           // the line it starts on, counted from 1
    std::string_view text;  // blanks around it trimmed, continuation lines joined
    // A comment standing alone on its line: text is what follows the "'"
    // or "rem". Comments after code on a line are dropped.
    bool comment = false;
    // Its text was joined from continuation lines: it lies in the reader's
    // own buffer, valid only while the statement is handed over, not in the
    // program.
    bool joined = false;
};

// Splits a program into statements: a line ending in "_" (a comment may
// follow it) goes on with the next one, ":" separates statements, "'" and a leading "rem" start a
// comment, and a branch label opening a line is a statement of its own.
// Nothing inside a string literal counts. Each statement is handed to take
// in order, and nothing of it is kept once take returns.
void forEachStatement(std::string_view program, const std::function<void(const ProgramStatement&)>& take);

}  // namespace zrn
