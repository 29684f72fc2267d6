#include "ColorMapping.h"

#include <QApplication>
#include <QPalette>

#include "model/Colors.h"

QColor toQColor(std::int32_t color) {
    if (color == zrn::kButtonFace) return QApplication::palette().color(QPalette::Button);
    // Other system colours (high bit set) have no meaning here: show the
    // button face for them too.
    if (color < 0) return QApplication::palette().color(QPalette::Button);
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

QColor gridDotColor(std::int32_t background) {
    switch (background) {
        case 0xFF0000:  // Blue
        case 0x800000:  // Darkblue
        case 0x000080:  // Darkred
        case 0x800080:  // Darkpink
        case 0x000000:  // Black
            return Qt::white;
        default:
            return Qt::black;
    }
}
