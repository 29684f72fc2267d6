#pragma once

#include <cstdint>
#include <string>

#include "Colors.h"
#include "ControlKind.h"

namespace zrn {

// One control of the designed window. Geometry is in twips relative to the
// canvas's client area (the top includes the menu strip while it is shown).
struct PlacedControl {
    ControlKind kind = ControlKind::GraphicBox;
    int index = 1;  // element of its kind's array, 1 to 255
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;
    std::string text;  // caption or text, as the kind carries it
    std::int32_t backColor = kButtonFace;
    std::int32_t foreColor = kBlack;
    // The name the program knows the control by; empty: its running name
    // (see ControlNames.h).
    std::string name = {};

    bool operator==(const PlacedControl&) const = default;
};

}  // namespace zrn
