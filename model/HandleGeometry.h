#pragma once

#include <array>

namespace zrn {

struct TwipsRect {
    float left = 0, top = 0, width = 0, height = 0;
    bool operator==(const TwipsRect&) const = default;
};

struct TwipsPoint {
    float x = 0, y = 0;
    bool operator==(const TwipsPoint&) const = default;
};

inline constexpr float kHandleTwips = 135;
// A control is at least a pixel wide and high, so that it can be seen and
// grabbed again.
inline constexpr float kMinControlTwips = 15;
inline constexpr int kHandleCount = 8;

// Where handle i (0 top-left, clockwise round the corners, then 6 left and
// 7 right) stands round a control: outside it, touching its edges.
TwipsPoint handlePosition(int handle, const TwipsRect& control);

// The outline after dragging handle i by (dx, dy) twips from the outline at
// the press. The edges the handle stands for follow; the opposite edges stay.
// Width and height never drop below kMinControlTwips.
TwipsRect resizedByHandle(int handle, const TwipsRect& start, float dx, float dy);

// Whether dragging handle i changes a control whose height is fixed (only
// the left and right edge handles do).
inline bool handleResizesFixedHeight(int handle) { return handle == 6 || handle == 7; }

}  // namespace zrn
