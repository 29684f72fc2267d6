#pragma once

#include <QColor>
#include <QPixmap>

// The canvas's dot grid: one dot every 8 pixels from (0, 0), drawn once per
// dot colour over the area asked for; painting only blits it.
class GridPixmap {
public:
    // A grid over at least covered (in logical pixels), drawn anew only when
    // the one drawn last is of another colour or density or smaller.
    const QPixmap& forColor(const QColor& dotColor, const QSize& covered, qreal devicePixelRatio = 1);
    bool covers(const QColor& dotColor, const QSize& covered, qreal devicePixelRatio) const;

private:
    QPixmap pixmap_;
    QColor color_;
    QSize covered_;
};
