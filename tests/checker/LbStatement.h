#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "LbTokenizer.h"

namespace zrn::test {

// Reads one statement's tokens from left to right. Each reader consumes what
// it accepts and says whether it did; branch labels and handles met on the
// way are remembered for the label and handle checks.
class LbStatement {
public:
    explicit LbStatement(std::span<const LbToken> tokens) : tokens_(tokens) {}

    bool atEnd() const { return at_ == tokens_.size(); }
    bool symbol(char c);
    bool keyword(std::string_view word);  // case-insensitive
    bool wordIn(std::span<const std::string_view> words);
    bool label();
    bool number();  // an optional minus and digits
    bool handle(bool withExtension);
    bool corner();          // UL, UR, LL or LR
    bool arrayArgument();   // name$()
    bool arrayDimension();  // name$(n)
    // Literals, chr$(n) and string variables joined by "+".
    bool stringExpression();
    // Arithmetic on numbers, names, calls and literals, as an assignment takes.
    bool expression();
    // Matches the rest of the statement against a shape, one letter an
    // element: H handle, E handle with extension, S string expression,
    // L branch label, C corner, N number, A array argument; "," a comma and
    // "?" where the rest may be left out as a whole.
    bool shape(std::string_view pattern);

    const std::vector<std::string>& labels() const { return labels_; }
    const std::vector<std::string>& handles() const { return handles_; }

private:
    const LbToken* peek() const { return atEnd() ? nullptr : &tokens_[at_]; }
    bool take(LbToken::Kind kind);
    bool element(char kind);  // one letter of a shape
    bool operand();

    std::span<const LbToken> tokens_;
    size_t at_ = 0;
    std::vector<std::string> labels_;
    std::vector<std::string> handles_;
};

}  // namespace zrn::test
