#include "GridTile.h"

#include <QImage>
#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr int kSpacing = 8;

// The tile's side in logical pixels: the fewest dot spacings that make a
// whole number of device pixels (one for the usual densities, twelve at
// most for any whole number of dots per inch). A density no small tile fits
// gets one over the whole area.
int tileSide(qreal devicePixelRatio, const QSize& area) {
    for (int spacings = 1; spacings <= 32; ++spacings) {
        const qreal devicePixels = spacings * kSpacing * devicePixelRatio;
        if (std::abs(devicePixels - std::round(devicePixels)) < 1e-6) return spacings * kSpacing;
    }
    return std::max(area.width(), area.height());
}

}  // namespace

const QPixmap& GridTile::forColor(const QColor& dotColor, qreal devicePixelRatio, const QSize& area) {
    const int logical = tileSide(devicePixelRatio, area);
    if (!tile_.isNull() && color_ == dotColor && tile_.devicePixelRatio() == devicePixelRatio && side_ == logical)
        return tile_;
    // Drawn in device pixels, so that a dot stays one sharp square of a
    // screen pixel's size on a high-density screen.
    const int device = static_cast<int>(std::lround(logical * devicePixelRatio));
    QImage image(QSize(device, device), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    const QRgb dot = dotColor.rgba();
    const int side = std::max(1, static_cast<int>(devicePixelRatio));
    for (int y = 0; y < logical; y += kSpacing) {
        const int top = static_cast<int>(std::lround(y * devicePixelRatio));
        for (int row = top; row < std::min(top + side, device); ++row) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(row));
            for (int x = 0; x < logical; x += kSpacing) {
                const int left = static_cast<int>(std::lround(x * devicePixelRatio));
                for (int column = left; column < std::min(left + side, device); ++column) line[column] = dot;
            }
        }
    }
    // Moved in, so that the pixels are not copied.
    tile_ = QPixmap::fromImage(std::move(image));
    tile_.setDevicePixelRatio(devicePixelRatio);
    color_ = dotColor;
    side_ = logical;
    return tile_;
}
