#pragma once

#include <QMdiSubWindow>

class DesignDocument;
class MenuPreviewStrip;
class DesignCanvas;

// The canvas window's frame inside the main window's document area. Its
// outer size is the designed window's size; a resize gesture is one
// undoable step, taken when the mouse button is released. It stays at the area's top-left
// corner: only its right and bottom borders resize it, and a drag at the
// left or top border is undone.
class DesignerSubWindow : public QMdiSubWindow {
    Q_OBJECT
public:
    DesignerSubWindow(DesignCanvas* canvas, DesignDocument& document);

    // Makes the frame the model's size (the model stays exact in twips).
    void showModelSize();

signals:
    // The canvas's outer size in twips after every resize.
    void sizeShown(float widthTwips, float heightTwips);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void restorePlace();
    // A resize by the user becomes one step of the design when it ends.
    void commitSize();

    DesignCanvas* canvas_;
    DesignDocument& document_;
    bool applyingModel_ = false;
    // The last size the frame accepted, and the size it shows now (which a
    // resize gesture changes before the design takes it).
    float lastWidth_;
    float lastHeight_;
    float shownWidth_;
    float shownHeight_;
};
