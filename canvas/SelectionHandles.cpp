#include "SelectionHandles.h"

#include <QMouseEvent>
#include <QPainter>

#include "gui/TwipsLayout.h"

namespace {

Qt::CursorShape handleCursor(int index) {
    switch (index) {
        case 0:
        case 3:
            return Qt::SizeFDiagCursor;
        case 2:
        case 5:
            return Qt::SizeBDiagCursor;
        case 1:
        case 4:
            return Qt::SizeVerCursor;
        default:
            return Qt::SizeHorCursor;
    }
}

constexpr int kHandlePixels = 9;

}  // namespace

SizingHandle::SizingHandle(int index, QWidget* canvas) : QWidget(canvas), index_(index) {
    setObjectName(QStringLiteral("picHandle_%1").arg(index));
    resize(kHandlePixels, kHandlePixels);
    setCursor(handleCursor(index));
    hide();
}

void SizingHandle::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Highlight));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void SizingHandle::mousePressEvent(QMouseEvent* event) {
    emit pressed(index_, event->globalPosition().toPoint(), event->buttons());
    event->accept();
}

void SizingHandle::mouseMoveEvent(QMouseEvent* event) {
    emit moved(index_, event->globalPosition().toPoint(), event->buttons());
    event->accept();
}

void SizingHandle::mouseReleaseEvent(QMouseEvent* event) {
    if (event->buttons() == Qt::NoButton) emit released(index_);
    event->accept();
}

SelectionHandles::SelectionHandles(QWidget* canvas) {
    for (int i = 0; i < zrn::kHandleCount; ++i) handles_[static_cast<size_t>(i)] = new SizingHandle(i, canvas);
}

void SelectionHandles::placeAround(const zrn::TwipsRect& control) {
    for (int i = 0; i < zrn::kHandleCount; ++i) {
        const auto at = zrn::handlePosition(i, control);
        positions_[static_cast<size_t>(i)] = at;
        handles_[static_cast<size_t>(i)]->move(shownPixels(at.x), shownPixels(at.y));
    }
}

void SelectionHandles::setVisible(bool visible) {
    for (auto* handle : handles_) {
        // Raising reorders the canvas's children and makes Qt work out anew
        // which of them are opaque, so handles already shown stay put.
        if (visible && !handle->isVisible()) handle->raise();
        handle->setVisible(visible);
    }
}

void SelectionHandles::raise() {
    for (auto* handle : handles_) handle->raise();
}

bool SelectionHandles::visible() const { return handles_[0]->isVisible(); }
