#pragma once

#include <QColor>
#include <QPixmap>

// The canvas's dot grid: one dot every 8 pixels from (0, 0), held as a small
// tile that painting repeats, drawn once per dot colour and screen density.
// A tile spans whole device pixels, so the dots fall where one picture of
// the whole area would put them.
class GridTile {
public:
    // The tile for dots of dotColor at devicePixelRatio over area (in
    // logical pixels), painted from (0, 0) with QPainter::drawTiledPixmap.
    const QPixmap& forColor(const QColor& dotColor, qreal devicePixelRatio, const QSize& area);

private:
    QPixmap tile_;
    QColor color_;
    int side_ = 0;
};
