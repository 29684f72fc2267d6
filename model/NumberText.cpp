#include "NumberText.h"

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

std::optional<double> parseDecimal(std::string_view text) {
    text = trimBlanks(text);
    if (!looksDecimal(text)) return std::nullopt;
    if (text.front() == '+') text.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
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

std::optional<std::int32_t> parseInt32(std::string_view text) {
    const auto value = parseDecimal(text);
    if (!value) return std::nullopt;
    const double rounded = roundHalfEven(*value);
    if (rounded < -2147483648.0 || rounded > 2147483647.0) return std::nullopt;
    return static_cast<std::int32_t>(rounded);
}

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
