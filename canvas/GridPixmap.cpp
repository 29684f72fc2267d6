#include "GridPixmap.h"

#include <QImage>
#include <QPainter>

namespace {
constexpr int kGridPixels = 8;
}  // namespace

void GridPixmap::paint(QPainter& painter, const QColor& dotColor, const QSize& screenSize) {
    if (brush_.style() == Qt::NoBrush || color_ != dotColor) {
        QImage tile(kGridPixels, kGridPixels, QImage::Format_ARGB32_Premultiplied);
        tile.fill(Qt::transparent);
        tile.setPixel(0, 0, dotColor.rgba());
        brush_ = QBrush(tile);
        color_ = dotColor;
    }
    // Both bounds are inclusive: a dot on the last row and column too. The
    // tiles start at the canvas's origin.
    painter.setBrushOrigin(0, 0);
    painter.fillRect(QRect(QPoint(0, 0), screenSize + QSize(1, 1)), brush_);
}
