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
    // Where its first line starts in the program, and where text starts in
    // the program, or in the joined line when joined.
    size_t lineStart = 0;
    size_t textStart = 0;
};

// Where the line at lineStart ends (its line feed, or the program's end),
// with the lines it goes on to with "_".
size_t logicalLineEnd(std::string_view program, size_t lineStart);

// Where the byte at offset of a statement's text stands in the program (for
// the end of a range, the byte just after the last one: a blank joining two
// lines counts as the end of the first).
size_t programOffset(std::string_view program, const ProgramStatement& statement, size_t offset);

// Splits a program into statements: a line ending in "_" (a comment may
// follow it) goes on with the next one, ":" separates statements, "'" and a leading "rem" start a
// comment, and a branch label opening a line is a statement of its own.
// Nothing inside a string literal counts. Each statement is handed to take
// in order, and nothing of it is kept once take returns.
void forEachStatement(std::string_view program, const std::function<void(const ProgramStatement&)>& take);

}  // namespace zrn
