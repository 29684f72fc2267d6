#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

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

// Numeric variables and the values they certainly hold where an expression
// stands, by numberVariable name.
using NumberBindings = std::unordered_map<std::string, NumberValue>;

// The name a variable is bound by: as written, since Liberty BASIC tells
// "total" and "Total" apart, except WindowWidth and WindowHeight, which are
// read in any case as everywhere else in the importer.
std::string numberVariable(std::string_view word);

// Works out a numeric expression made of numbers, DisplayWidth and
// DisplayHeight, the variables bound, + - * / ^, parentheses and INT().
// Anything else (another variable, a function, a division by zero) leaves it
// unknown: its value depends on the running program.
NumberValue evaluateNumber(TokenSpan expression, const NumberBindings& variables = {});

}  // namespace zrn
