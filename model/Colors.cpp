#include "Colors.h"

namespace zrn {

namespace {

constexpr std::array<NamedColor, 17> kNamedColors{{
    {"Yellow", 0x00FFFF},
    {"Brown", 0x008080},
    {"Red", 0x0000FF},
    {"Darkred", 0x000080},
    {"Pink", 0xFF00FF},
    {"Darkpink", 0x800080},
    {"Blue", 0xFF0000},
    {"Darkblue", 0x800000},
    {"Green", 0x00FF00},
    {"Darkgreen", 0x008000},
    {"Cyan", 0xFFFF00},
    {"Darkcyan", 0x808000},
    {"White", 0xFFFFFF},
    {"Black", 0x000000},
    {"Lightgray", 0xC0C0C0},
    {"Darkgray", 0x808080},
    {"Buttonface", kButtonFace},
}};

}  // namespace

const std::array<NamedColor, 17>& namedColors() { return kNamedColors; }

std::int32_t colorNameToValue(std::string_view name) {
    for (const auto& entry : kNamedColors)
        if (entry.name == name) return entry.value;
    return kBlack;
}

std::string colorValueToName(std::int32_t color) {
    for (const auto& entry : kNamedColors)
        if (entry.value == color) return std::string(entry.name);
    return {};
}

}  // namespace zrn
