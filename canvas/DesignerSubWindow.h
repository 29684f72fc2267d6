#pragma once

#include <QMdiSubWindow>

class DesignSession;
class MenuPreviewStrip;
class frmDesigner;

// The canvas window's frame inside the main window's document area. Its
// outer size is the designed window's size. It stays at the area's top-left
// corner: only its right and bottom borders resize it, and a drag at the
// left or top border is undone.
class DesignerSubWindow : public QMdiSubWindow {
    Q_OBJECT
public:
    DesignerSubWindow(frmDesigner* canvas, DesignSession& session);

    // Makes the frame the model's size (the model stays exact in twips).
    void showModelSize();

signals:
    // The canvas's outer size in twips after every resize.
    void sizeShown(float widthTwips, float heightTwips);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void restorePlace();

    frmDesigner* canvas_;
    DesignSession& session_;
    bool applyingModel_ = false;
    float lastWidth_;
    float lastHeight_;
};
