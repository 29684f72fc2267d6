#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zrn {

struct StatementToken {
    enum class Kind {
        Word,    // a keyword or variable name: letters, digits, "." and "_", maybe "$" last
        Number,  // digits with an optional fraction
        String,  // a string literal; text is what lies between the quotes
        Handle,  // "#" and the name after it, dots included: "#main.ok"
        Label,   // a branch label, brackets included: "[quit]"
        Symbol,  // any other single character
    };
    Kind kind = Kind::Symbol;
    std::string_view text;
    size_t begin = 0;  // where the token starts and ends in the statement
    size_t end = 0;
};

using TokenSpan = std::span<const StatementToken>;

// Reads a statement's tokens the way Liberty BASIC does: blanks between them
// are optional (textbox#w.t, open"x"for window as#w), and a string without
// its closing quote runs to the statement's end.
std::vector<StatementToken> tokenize(std::string_view statement);

// The comma-separated arguments of a token list; commas inside parentheses
// do not separate, but a "(" that is never closed does not open anything (the
// array shorthand "names$(, [pick], 10, ..."). An empty argument is an empty
// span.
std::vector<TokenSpan> splitArguments(TokenSpan tokens);
// The same for what follows a statement's word when it starts with a handle:
// the handle is an argument of its own even when no comma follows it
// (button #w.ok "OK", [ok], ...).
std::vector<TokenSpan> splitHandleArguments(TokenSpan tokens);

// The statement text an argument was written as, blanks around it trimmed.
std::string_view sourceOf(std::string_view statement, TokenSpan argument);

// Blanks between tokens; a line feed ends a line instead.
bool isBlank(char c);
// What a keyword, a variable or a handle is made of after its first letter
// (a variable may also end in "$").
bool isNameCharacter(char c);

std::string lowerAscii(std::string_view text);
bool isWord(const StatementToken& token, std::string_view lowerWord);
bool isSymbol(const StatementToken& token, char symbol);

}  // namespace zrn
