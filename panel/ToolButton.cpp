#include "ToolButton.h"

#include <QIcon>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "gui/SvgIconEngine.h"

namespace {
constexpr int kToolPixels = 28;
constexpr int kIconPixels = 24;
}  // namespace

ToolButton::ToolButton(int index, const QString& iconPath, const QString& tip, QWidget* parent)
    : QWidget(parent), index_(index) {
    setObjectName(QStringLiteral("Label2_%1").arg(index));
    setFixedSize(kToolPixels, kToolPixels);
    setToolTip(tip);
    setAccessibleName(tip);
    // Reached with Tab, not taken by a click; Space or Enter chooses it.
    setFocusPolicy(Qt::TabFocus);
    setMouseTracking(true);
    icon_ = SvgIconEngine::icon(iconPath);
}

void ToolButton::setLook(Look look) {
    if (look_ == look) return;
    look_ = look;
    update();
}

void ToolButton::setArmed(bool armed) {
    if (armed_ == armed) return;
    armed_ = armed;
    update();
}

void ToolButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const bool pressed = armed_ || look_ == Look::Pressed;
    if (armed_) painter.fillRect(rect().adjusted(1, 1, -1, -1), palette().color(QPalette::Midlight));
    const int offset = pressed ? 1 : 0;
    // Drawn at the screen's pixel density, so that it stays sharp on any screen.
    icon_.paint(&painter, (width() - kIconPixels) / 2 + offset, (height() - kIconPixels) / 2 + offset, kIconPixels,
                kIconPixels);
    const int w = width() - 1;
    const int h = height() - 1;
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
        painter.drawRect(2, 2, w - 4, h - 4);
    }
    if (pressed) {
        painter.setPen(palette().color(QPalette::Shadow));
        painter.drawRect(0, 0, w, h);
    } else if (look_ == Look::Raised) {
        painter.setPen(palette().color(QPalette::Light));
        painter.drawLine(1, 1, w - 1, 1);
        painter.drawLine(1, 2, 1, h);
        painter.setPen(palette().color(QPalette::Dark));
        painter.drawLine(1, h - 1, w, h - 1);
        painter.drawLine(w - 1, h - 2, w - 1, 1);
    }
}

void ToolButton::mousePressEvent(QMouseEvent* event) {
    setLook(Look::Pressed);
    event->accept();
}

void ToolButton::mouseMoveEvent(QMouseEvent* event) {
    emit hovered(index_);
    event->accept();
}

void ToolButton::mouseReleaseEvent(QMouseEvent* event) {
    setLook(Look::Flat);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked(index_, event->modifiers().testFlag(Qt::ShiftModifier));
    event->accept();
}

void ToolButton::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            emit clicked(index_, event->modifiers().testFlag(Qt::ShiftModifier));
            emit chosenByKey(index_);
            event->accept();
            return;
        default:
            QWidget::keyPressEvent(event);
    }
}

void ToolButton::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
}

void ToolButton::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

void ToolButton::leaveEvent(QEvent* event) {
    setLook(Look::Flat);
    QWidget::leaveEvent(event);
}
