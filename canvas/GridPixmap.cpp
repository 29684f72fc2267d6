#include "GridPixmap.h"

#include <QImage>
#include <cmath>
#include <utility>

bool GridPixmap::covers(const QColor& dotColor, const QSize& covered, qreal devicePixelRatio) const {
    return !pixmap_.isNull() && color_ == dotColor && pixmap_.devicePixelRatio() == devicePixelRatio &&
           covered_.width() >= covered.width() && covered_.height() >= covered.height();
}

const QPixmap& GridPixmap::forColor(const QColor& dotColor, const QSize& covered, qreal devicePixelRatio) {
    if (covers(dotColor, covered, devicePixelRatio)) return pixmap_;
    // Drawn in device pixels, so that a dot stays one sharp square of a
    // screen pixel's size on a high-density screen. Both bounds are
    // inclusive: a dot on the last row and column too.
    const QSize logical = covered + QSize(1, 1);
    QImage image(QSize(std::ceil(logical.width() * devicePixelRatio), std::ceil(logical.height() * devicePixelRatio)),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    const QRgb dot = dotColor.rgba();
    const int side = std::max(1, static_cast<int>(devicePixelRatio));
    for (int y = 0; y <= covered.height(); y += 8) {
        const int top = static_cast<int>(std::lround(y * devicePixelRatio));
        for (int row = top; row < std::min(top + side, image.height()); ++row) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(row));
            for (int x = 0; x <= covered.width(); x += 8) {
                const int left = static_cast<int>(std::lround(x * devicePixelRatio));
                for (int column = left; column < std::min(left + side, image.width()); ++column) line[column] = dot;
            }
        }
    }
    // Moved in, so that the pixels are not copied.
    pixmap_ = QPixmap::fromImage(std::move(image));
    pixmap_.setDevicePixelRatio(devicePixelRatio);
    color_ = dotColor;
    covered_ = covered;
    return pixmap_;
}
