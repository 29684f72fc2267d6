#include "DesignerSubWindow.h"

#include <QMoveEvent>
#include <QResizeEvent>

#include "ControlWidgets.h"
#include "MenuPreviewStrip.h"
#include "app/DesignSession.h"
#include "frmDesigner.h"
#include "model/Units.h"

DesignerSubWindow::DesignerSubWindow(frmDesigner* canvas, DesignSession& session)
    : canvas_(canvas),
      session_(session),
      lastWidth_(session.design.width),
      lastHeight_(session.design.height) {
    setObjectName(QStringLiteral("frmDesignerFrame"));
    setWidget(canvas);
    setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setAttribute(Qt::WA_DeleteOnClose, false);
    canvas->setFrame(this);
}

void DesignerSubWindow::showModelSize() {
    applyingModel_ = true;
    move(0, 0);
    resize(ControlWidgets::pixels(session_.design.width), ControlWidgets::pixels(session_.design.height));
    applyingModel_ = false;
    lastWidth_ = zrn::roundHalfEven(session_.design.width);
    lastHeight_ = zrn::roundHalfEven(session_.design.height);
    canvas_->menuStrip().resize(ControlWidgets::pixels(session_.design.width),
                                canvas_->menuStrip().height());
    emit sizeShown(session_.design.width, session_.design.height);
}

void DesignerSubWindow::restorePlace() {
    session_.design.width = lastWidth_;
    session_.design.height = lastHeight_;
    showModelSize();
}

void DesignerSubWindow::resizeEvent(QResizeEvent* event) {
    QMdiSubWindow::resizeEvent(event);
    if (applyingModel_) return;
    if (pos() != QPoint(0, 0)) {
        restorePlace();
        return;
    }
    // The model keeps its exact twips while the frame shows them; only a
    // size the frame did not get from the model is a new size.
    zrn::Design& design = session_.design;
    if (width() != ControlWidgets::pixels(design.width))
        design.width = static_cast<float>(width() * zrn::kTwipsPerPixel);
    if (height() != ControlWidgets::pixels(design.height))
        design.height = static_cast<float>(height() * zrn::kTwipsPerPixel);
    lastWidth_ = session_.design.width;
    lastHeight_ = session_.design.height;
    canvas_->menuStrip().resize(width(), canvas_->menuStrip().height());
    emit sizeShown(session_.design.width, session_.design.height);
}

void DesignerSubWindow::moveEvent(QMoveEvent* event) {
    QMdiSubWindow::moveEvent(event);
    if (!applyingModel_ && pos() != QPoint(0, 0)) restorePlace();
}
