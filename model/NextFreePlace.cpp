#include "NextFreePlace.h"

#include "ControlKind.h"

namespace zrn {

namespace {

// Eight pixels: a grid step, the room left between controls.
constexpr float kMarginTwips = 120;

bool overlaps(const TwipsRect& a, const PlacedControl& b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

}  // namespace

TwipsPoint nextFreePlace(const Design& design, ControlKind kind) {
    const ControlKindInfo& info = kindInfo(kind);
    const float clientTop = design.menuStripShown ? kMenuStripTwips : 0.0f;
    TwipsRect place{kMarginTwips, clientTop + kMarginTwips, static_cast<float>(info.naturalWidthTwips),
                    static_cast<float>(info.naturalHeightTwips)};
    if (!design.controls.empty()) {
        const PlacedControl& last = design.controls.back();
        place.left = last.left;
        place.top = last.top + last.height + kMarginTwips;
    }
    // Each step moves down, so this ends after at most one step per control.
    for (bool moved = true; moved;) {
        moved = false;
        for (const auto& control : design.controls)
            if (overlaps(place, control)) {
                place.top = control.top + control.height + kMarginTwips;
                moved = true;
            }
    }
    return {place.left, place.top};
}

}  // namespace zrn
