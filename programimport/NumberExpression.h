#pragma once

#include <optional>

#include "StatementTokens.h"

namespace zrn {

// The screen size an imported program's DisplayWidth and DisplayHeight are
// taken to have.
inline constexpr int kAssumedDisplayWidth = 1024;
inline constexpr int kAssumedDisplayHeight = 768;

struct NumberValue {
    std::optional<double> value;  // none when the expression is not worked out
    bool usesDisplaySize = false;
};

// Works out a numeric expression made of numbers, DisplayWidth and
// DisplayHeight, + - * / ^, parentheses and INT(). Anything else (a variable,
// another function, a division by zero) leaves it unknown: its value depends
// on the running program.
NumberValue evaluateNumber(TokenSpan expression);

}  // namespace zrn
