#include "DesignerSubWindow.h"

#include <QApplication>
#include <QMouseEvent>
#include <QMoveEvent>
#include <QResizeEvent>

#include "MenuPreviewStrip.h"
#include "document/DesignDocument.h"
#include "document/WindowEdits.h"
#include "DesignCanvas.h"
#include "gui/TwipsLayout.h"
#include "model/Units.h"

DesignerSubWindow::DesignerSubWindow(DesignCanvas* canvas, DesignDocument& document)
    : canvas_(canvas),
      document_(document),
      lastWidth_(document.design().width),
      lastHeight_(document.design().height),
      shownWidth_(document.design().width),
      shownHeight_(document.design().height) {
    setObjectName(QStringLiteral("frmDesignerFrame"));
    setWidget(canvas);
    setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setAttribute(Qt::WA_DeleteOnClose, false);
    canvas->setFrame(this);
}

void DesignerSubWindow::showModelSize() {
    const zrn::Design& design = document_.design();
    applyingModel_ = true;
    move(0, 0);
    resize(shownPixels(design.width), shownPixels(design.height));
    applyingModel_ = false;
    lastWidth_ = shownWidth_ = design.width;
    lastHeight_ = shownHeight_ = design.height;
    canvas_->menuStrip().resize(shownPixels(design.width), canvas_->menuStrip().height());
    emit sizeShown(design.width, design.height);
}

void DesignerSubWindow::restorePlace() {
    shownWidth_ = lastWidth_;
    shownHeight_ = lastHeight_;
    applyingModel_ = true;
    move(0, 0);
    resize(shownPixels(lastWidth_), shownPixels(lastHeight_));
    applyingModel_ = false;
    commitSize();
}

void DesignerSubWindow::resizeEvent(QResizeEvent* event) {
    QMdiSubWindow::resizeEvent(event);
    if (applyingModel_) return;
    if (pos() != QPoint(0, 0)) {
        restorePlace();
        return;
    }
    // The design keeps its exact twips while the frame shows them; only a
    // size the frame did not get from the design is a new size.
    if (width() != shownPixels(shownWidth_)) shownWidth_ = static_cast<float>(width() * zrn::kTwipsPerPixel);
    if (height() != shownPixels(shownHeight_)) shownHeight_ = static_cast<float>(height() * zrn::kTwipsPerPixel);
    lastWidth_ = shownWidth_;
    lastHeight_ = shownHeight_;
    canvas_->menuStrip().resize(width(), canvas_->menuStrip().height());
    emit sizeShown(shownWidth_, shownHeight_);
    // While the user drags a border, the step waits for the release.
    if (QApplication::mouseButtons() == Qt::NoButton) commitSize();
}

void DesignerSubWindow::mouseReleaseEvent(QMouseEvent* event) {
    QMdiSubWindow::mouseReleaseEvent(event);
    commitSize();
}

void DesignerSubWindow::commitSize() { WindowEdits::resize(document_, shownWidth_, shownHeight_); }

void DesignerSubWindow::moveEvent(QMoveEvent* event) {
    QMdiSubWindow::moveEvent(event);
    if (!applyingModel_ && pos() != QPoint(0, 0)) restorePlace();
}
