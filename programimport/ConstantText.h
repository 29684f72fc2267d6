#pragma once

#include <optional>
#include <string>

#include "StatementTokens.h"

namespace zrn {

// The text of a string expression made only of literals and chr$() of
// numbers, joined by "+" (a quote inside a text is written "a" + chr$(34)
// + "b"); none for anything that depends on the running program.
std::optional<std::string> constantText(TokenSpan expression);

}  // namespace zrn
