#include <gtest/gtest.h>

#include <cmath>

#include "model/NumberText.h"

namespace zrn {
namespace {

TEST(NumberText, ReadsDecimalTextExactly) {
    const struct {
        const char* text;
        std::optional<double> value;
    } cases[] = {
        {"42", 42},
        {" \t-315 ", -315},
        {"+7", 7},
        {"007", 7},
        {"999999999999999", 999999999999999},    // the most digits read directly
        {"1234567890123456", 1234567890123456},  // one more
        {"12345678901234567890", 1.2345678901234567e19},
        {"1.5", 1.5},
        {".5", 0.5},
        {"-2.", -2},
        {"1e3", 1000},
        {"1e999", HUGE_VAL},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"+", std::nullopt},
        {"--1", std::nullopt},
        {"1 2", std::nullopt},
        {"12a", std::nullopt},
        {"0x10", std::nullopt},
        {"inf", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(parseNumber(c.text), c.value) << c.text;
}

TEST(NumberText, MinusZeroKeepsItsSign) {
    const auto value = parseNumber("-0");
    ASSERT_TRUE(value);
    EXPECT_TRUE(std::signbit(*value));
}

}  // namespace
}  // namespace zrn
