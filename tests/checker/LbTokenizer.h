#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zrn::test {

// One token of a Liberty BASIC line. Texts hold a string literal's content
// without its quotes and a branch label's name without its brackets.
struct LbToken {
    enum class Kind { String, Label, Word, Handle, Number, Symbol };
    Kind kind;
    std::string text;
};

struct LbTokenizedLine {
    std::vector<LbToken> tokens;  // comments dropped
    std::vector<std::string> problems;
};

// Splits one line (without its line break) into tokens: string literals
// (which have no escape and must close on the line), branch labels, words
// (a name with dots and an optional "$"), handles ("#main", "#main.ext"),
// unsigned numbers and one-character symbols. "'" and a statement-leading
// "rem" start a comment.
LbTokenizedLine tokenizeLbLine(std::string_view line);

}  // namespace zrn::test
