#include "TabOrderOverlay.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "document/ControlEdits.h"
#include "document/DesignDocument.h"
#include "DesignCanvas.h"

namespace {

const QColor kPlacedBadge(0, 0, 128);
const QColor kWaitingBadge(192, 0, 0);

}  // namespace

TabOrderOverlay::TabOrderOverlay(DesignCanvas& canvas, DesignDocument& document)
    : QWidget(&canvas), canvas_(canvas), document_(document) {
    setObjectName(QStringLiteral("tabOrderOverlay"));
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    hide();
    canvas.installEventFilter(this);
    connect(&document_, &DesignDocument::changed, this, [this] {
        if (active()) coverCanvas();
    });
}

void TabOrderOverlay::start() {
    nextPlace_ = 0;
    coverCanvas();
    show();
    setFocus(Qt::OtherFocusReason);
}

void TabOrderOverlay::stop() {
    if (!active()) return;
    hide();
    canvas_.setFocus(Qt::OtherFocusReason);
    emit ended();
}

void TabOrderOverlay::coverCanvas() {
    setGeometry(canvas_.rect());
    raise();
    update();
}

void TabOrderOverlay::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QFont font = painter.font();
    font.setBold(true);
    painter.setFont(font);
    const auto& controls = document_.design().controls;
    for (size_t place = 0; place < controls.size(); ++place) {
        const QWidget* widget = canvas_.widgetFor({controls[place].kind, controls[place].index});
        if (!widget || !widget->isVisible()) continue;
        const QString number = QString::number(place + 1);
        const QRect badge(widget->geometry().topLeft(), QSize(painter.fontMetrics().horizontalAdvance(number) + 8,
                                                              painter.fontMetrics().height() + 2));
        painter.fillRect(badge, place < nextPlace_ ? kPlacedBadge : kWaitingBadge);
        painter.setPen(Qt::white);
        painter.drawText(badge, Qt::AlignCenter, number);
    }
}

void TabOrderOverlay::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const auto& controls = document_.design().controls;
    // The topmost control under the pointer: the last in the order.
    for (size_t place = controls.size(); place-- > 0;) {
        const zrn::ControlId id{controls[place].kind, controls[place].index};
        const QWidget* widget = canvas_.widgetFor(id);
        if (!widget || !widget->isVisible() || !widget->geometry().contains(event->position().toPoint())) continue;
        if (place < nextPlace_) {
            nextPlace_ = place + 1;
            update();
            return;
        }
        const size_t target = nextPlace_++;
        if (!ControlEdits::moveToTabPlace(document_, id, target)) update();
        return;
    }
}

bool TabOrderOverlay::event(QEvent* event) {
    // Escape ends the mode here rather than disarm the toolbox's tool.
    if (event->type() == QEvent::ShortcutOverride && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

bool TabOrderOverlay::eventFilter(QObject* watched, QEvent* event) {
    // The layer keeps covering the canvas while the design window is resized.
    if (watched == &canvas_ && event->type() == QEvent::Resize && active()) setGeometry(canvas_.rect());
    return false;
}

void TabOrderOverlay::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        stop();
        return;
    }
    QWidget::keyPressEvent(event);
}
