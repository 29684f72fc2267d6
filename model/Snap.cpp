#include "Snap.h"

#include "PlacedControl.h"
#include "Units.h"

namespace zrn {

float snapCoordinate(float position) {
    const auto rounded = roundToInt16(position);
    if (!rounded) return position;
    const int remainder = *rounded % kSnapStepTwips;
    return remainder <= 50 ? position - static_cast<float>(remainder)
                           : position + static_cast<float>(kSnapStepTwips - remainder);
}

void snapTo(PlacedControl& control) {
    control.left = snapCoordinate(control.left);
    control.top = snapCoordinate(control.top);
}

}  // namespace zrn
