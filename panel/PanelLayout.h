#pragma once

#include <QRect>

#include "model/Units.h"

// The panel and the toolbox are laid out in twips, like the rest of the
// design; this places a widget at a twips rectangle.
inline QRect twipsRect(int left, int top, int width, int height) {
    constexpr int k = zrn::kTwipsPerPixel;
    return QRect(left / k, top / k, width / k, height / k);
}

// The toolbox and the property panel are this wide: room for the longest
// name and label ("commandbutton", "BackGround Color") at the desktop's
// default font.
inline constexpr int kStripBoxWidthTwips = 2295;
