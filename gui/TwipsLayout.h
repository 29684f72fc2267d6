#pragma once

#include <QRect>

#include "model/Units.h"

// The windows are laid out in twips, like the design; this places a widget
// at a twips rectangle.
inline QRect twipsRect(int left, int top, int width, int height) {
    constexpr int k = zrn::kTwipsPerPixel;
    return QRect(left / k, top / k, width / k, height / k);
}

// Pixels for a twips value as the screen shows it; values outside 16 bits
// are clamped so that a far-off control still gets a place.
inline int shownPixels(double twips) { return zrn::clampedPixels(twips); }

// The toolbox and the property panel are this wide: room for the longest
// name and label ("commandbutton", "BackGround Color") at the desktop's
// default font.
inline constexpr int kStripBoxWidthTwips = 2295;
