#pragma once

namespace zrn {

inline constexpr int kSnapStepTwips = 100;

// The snap rule for one coordinate: the remainder of the rounded position by
// 100 (with the position's sign) decides; up to 50 goes down, above 50 goes
// up. A non-negative position lands on the nearest multiple of 100 (exactly
// 50 going down); a negative one on the nearest multiple at or above it.
// Returns the snapped position; none leaves it (outside 16 bits).
float snapCoordinate(float position);

struct PlacedControl;
// Snaps a control's left and top; its size stays.
void snapTo(PlacedControl& control);

}  // namespace zrn
