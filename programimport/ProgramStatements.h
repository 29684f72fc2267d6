#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zrn {

// One statement of a Liberty BASIC program as the interpreter sees it.
struct ProgramStatement {
    int line = 0;      // the line it starts on, counted from 1
    std::string text;  // blanks around it trimmed, continuation lines joined
    // A comment standing alone on its line: text is what follows the "'"
    // or "rem". Comments after code on a line are dropped.
    bool comment = false;
};

// Splits a program into statements: a line ending in "_" (a comment may
// follow it) goes on with the next one, ":" separates statements, "'" and a leading "rem" start a
// comment, and a branch label opening a line is a statement of its own.
// Nothing inside a string literal counts.
std::vector<ProgramStatement> splitStatements(std::string_view program);

}  // namespace zrn
