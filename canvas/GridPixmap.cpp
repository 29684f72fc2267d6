#include "GridPixmap.h"

#include <QImage>

const QPixmap& GridPixmap::forColor(const QColor& dotColor, const QSize& screenSize) {
    if (!pixmap_.isNull() && color_ == dotColor && pixmap_.size() == screenSize + QSize(1, 1))
        return pixmap_;
    // Both bounds are inclusive: a dot on the last row and column too.
    QImage image(screenSize + QSize(1, 1), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    const QRgb dot = dotColor.rgba();
    for (int y = 0; y <= screenSize.height(); y += 8) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x <= screenSize.width(); x += 8) line[x] = dot;
    }
    pixmap_ = QPixmap::fromImage(image);
    color_ = dotColor;
    return pixmap_;
}
