#pragma once

#include <QPoint>
#include <QPointF>
#include <QRect>

class DesignDocument;
class DesignCanvas;

// The rubber band dragged on the canvas background: with a creating tool
// armed it spans the new control; with the pointer tool it selects every
// control it touches. A press and release without a band is a click on the
// window itself.
class CanvasBand {
public:
    CanvasBand(DesignCanvas& canvas, DesignDocument& document);

    void press(QPoint at, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    void move(QPoint at, Qt::MouseButtons buttons);
    void release(QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons);

    // Enter with a tool armed: the control at its natural size at the next
    // free place below the last one.
    void createAtNextFreePlace();

    bool visible() const { return visible_; }
    // The band in canvas pixels, while it is visible.
    QRect rect() const;

private:
    void createControl(bool atNaturalSize);
    void selectTouched();
    QPointF twipsAt(const QPoint& pixels) const;

    DesignCanvas& canvas_;
    DesignDocument& document_;
    // In twips: where the press was and the corner as last drawn.
    QPointF anchor_;
    QPointF corner_;
    bool visible_ = false;
    // Whether the last press landed on the canvas itself (not on the menu
    // strip), so that moves may draw and a release may act.
    bool pressedOnCanvas_ = false;
    bool drawn_ = false;
    // A selection band with Ctrl or Shift adds to the selection.
    bool adding_ = false;
};
