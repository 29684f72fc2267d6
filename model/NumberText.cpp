#include "NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "Units.h"

namespace zrn {

namespace {

std::string_view trimBlanks(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Checks the shape ourselves: from_chars alone would also take "inf", "nan"
// and hexadecimal forms.
bool looksDecimal(std::string_view text) {
    size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    size_t digits = 0;
    while (i < text.size() && isDigit(text[i])) ++i, ++digits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && isDigit(text[i])) ++i, ++digits;
    }
    if (digits == 0) return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        size_t exponentDigits = 0;
        while (i < text.size() && isDigit(text[i])) ++i, ++exponentDigits;
        if (exponentDigits == 0) return false;
    }
    return i == text.size();
}

// The value of a sign and at most 15 digits, which a double holds exactly:
// the numbers of nearly every design and program, read without the general
// conversion.
std::optional<double> shortWholeNumber(std::string_view text) {
    const bool negative = !text.empty() && text.front() == '-';
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) text.remove_prefix(1);
    if (text.empty() || text.size() > 15) return std::nullopt;
    long long value = 0;
    for (const char c : text) {
        if (!isDigit(c)) return std::nullopt;
        value = value * 10 + (c - '0');
    }
    const auto magnitude = static_cast<double>(value);
    return negative ? -magnitude : magnitude;
}

// The decimal exponent of a decimal text's leading digit, roughly: how far
// the value lies from 1. Only its sign matters, to tell a value too large for
// a double from one too small.
long long magnitude(std::string_view text) {
    size_t i = text.find_first_not_of("+-0.");
    if (i == std::string_view::npos || !isDigit(text[i])) return 0;
    const size_t point = text.find('.');
    const size_t mantissaEnd = std::min(text.find_first_of("eE"), text.size());
    long long exponent = 0;
    if (mantissaEnd < text.size()) {
        const auto digits = text.substr(mantissaEnd + 1);
        const bool negative = digits.front() == '-';
        for (const char c : digits.substr(digits.front() == '-' || digits.front() == '+' ? 1 : 0))
            exponent = std::min(exponent * 10 + (c - '0'), 1000000000LL);
        if (negative) exponent = -exponent;
    }
    const size_t integerEnd = std::min(point, mantissaEnd);
    const long long leading =
        i < integerEnd ? static_cast<long long>(integerEnd - i) - 1 : -static_cast<long long>(i - point);
    return leading + exponent;
}

// The value of a decimal text, ranges aside: none when the text is no decimal.
std::optional<double> parseAnyDecimal(std::string_view text) {
    text = trimBlanks(text);
    if (const auto whole = shortWholeNumber(text)) return whole;
    if (!looksDecimal(text)) return std::nullopt;
    const bool negative = text.front() == '-';
    if (text.front() == '+') text.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc::result_out_of_range)
        return magnitude(text) > 0 ? (negative ? -HUGE_VAL : HUGE_VAL) : (negative ? -0.0 : 0.0);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<double> parseDecimal(std::string_view text) {
    const auto value = parseAnyDecimal(text);
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return value;
}

}  // namespace

std::optional<float> parseSingle(std::string_view text) {
    const auto value = parseDecimal(text);
    if (!value) return std::nullopt;
    const auto single = static_cast<float>(*value);
    if (!std::isfinite(single)) return std::nullopt;
    return single;
}

std::optional<double> parseNumber(std::string_view text) { return parseAnyDecimal(text); }

std::optional<long long> parseWholeNumber(std::string_view text) {
    const auto value = parseDecimal(text);
    if (!value || *value != std::trunc(*value) || std::fabs(*value) > 1e15) return std::nullopt;
    return static_cast<long long>(*value);
}

std::string integerText(long long value) {
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string wholeNumberText(float value) {
    const double rounded = roundHalfEven(value);
    if (std::fabs(rounded) < 1e15) return integerText(static_cast<long long>(rounded));
    char buffer[64];
    const int length = std::snprintf(buffer, sizeof buffer, "%.0f", rounded);
    return std::string(buffer, static_cast<size_t>(length));
}

}  // namespace zrn
