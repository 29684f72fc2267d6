#pragma once

#include <set>
#include <string>
#include <string_view>

namespace zrn {

// What would stop a Liberty BASIC program from running that a merge can
// bring about: branch labels it branches to and never defines, labels it
// defines more than once, and controls it declares more than once. Labels
// are named as written, without their brackets; controls by their handle
// without its "#" ("main.button1").
struct ProgramProblems {
    std::set<std::string> undefinedLabels;
    std::set<std::string> labelsDefinedTwice;
    std::set<std::string> controlsDeclaredTwice;
};

// Reads the program (the file's text, CR LF or LF lines) as the Liberty BASIC
// checker of the tests reads it, statement by statement (":" separates them;
// comments, "rem" and string literals hold no labels): a statement that is
// nothing but a label defines it; any other label in a statement is a branch
// to it, and so is the label of "trapclose [label]" or "when event [label]"
// in a text printed to a window or control; a statement that starts with a
// control's word (button, textbox, ...) and a handle declares that control.
// Every branch and declaration the checker counts is counted here too, and
// more: the checker knows only the statements the generator writes, this
// check any statement.
ProgramProblems programProblems(std::string_view program);

// What is wrong with `after` that was not wrong with `before`, as a phrase
// ("it would branch to [a], which it does not define"); empty when nothing.
std::string problemsAdded(const ProgramProblems& before, const ProgramProblems& after);

}  // namespace zrn
