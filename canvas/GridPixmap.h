#pragma once

#include <QColor>
#include <QPixmap>

// The canvas's dot grid: one dot every 8 pixels from (0, 0), over the whole
// screen so that enlarging the canvas needs no redraw. Drawn once per dot
// colour; painting only blits it.
class GridPixmap {
public:
    const QPixmap& forColor(const QColor& dotColor, const QSize& screenSize, qreal devicePixelRatio = 1);

private:
    QPixmap pixmap_;
    QColor color_;
    QSize screenSize_;
};
