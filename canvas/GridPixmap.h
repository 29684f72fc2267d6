#pragma once

#include <QBrush>
#include <QColor>

class QPainter;

// The canvas's dot grid: one dot every 8 pixels from (0, 0), as far as the
// screen reaches. A brush repeats one 8 x 8 tile that holds a single dot, so
// the grid costs nothing to set up and a paint fills only what it exposes.
class GridPixmap {
public:
    void paint(QPainter& painter, const QColor& dotColor, const QSize& screenSize);

private:
    QBrush brush_;
    QColor color_;
};
