#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zrn {

// Decimal text as the design file holds it: optional blanks around, an
// optional sign, digits with an optional fraction and exponent. Anything else
// (including the empty text) is not a number.
std::optional<float> parseSingle(std::string_view text);
// A number as above however large or small: one beyond a double's range is
// an infinity of its sign, one too close to zero for it is zero.
std::optional<double> parseNumber(std::string_view text);
// A number as above whose value is a whole number.
std::optional<long long> parseWholeNumber(std::string_view text);

// Plain decimal, minus sign when negative.
std::string integerText(long long value);
// A twips value written as a whole number (rounded halves to even).
std::string wholeNumberText(float value);

}  // namespace zrn
