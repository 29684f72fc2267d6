#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace zrn {

// Colours are &H00BBGGRR values, or the system button-face colour.
inline constexpr std::int32_t kButtonFace = static_cast<std::int32_t>(0x8000000F);
inline constexpr std::int32_t kWhite = 0xFFFFFF;
inline constexpr std::int32_t kBlack = 0;

struct NamedColor {
    std::string_view name;
    std::int32_t value;
};

// The seventeen colours offered by name, in the order the colour lists show them.
const std::array<NamedColor, 17>& namedColors();

// Exact, case-sensitive look-up; 0 (black) for any other text.
std::int32_t colorNameToValue(std::string_view name);
// The name of exactly that value; the empty text for any other value.
std::string colorValueToName(std::int32_t color);

}  // namespace zrn
