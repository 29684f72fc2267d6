#include "ControlGestures.h"

#include <algorithm>
#include <cstdlib>

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

#include "ControlWidgets.h"
#include "gui/TwipsLayout.h"
#include "CanvasKeys.h"
#include "SelectionHandles.h"
#include "document/SelectionEdits.h"
#include "DesignCanvas.h"
#include "model/DesignEdits.h"
#include "model/Snap.h"
#include "model/Units.h"

namespace {

using K = zrn::ControlKind;

bool isMouseEvent(QEvent::Type type) {
    return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick || type == QEvent::MouseMove ||
           type == QEvent::MouseButtonRelease;
}

// A move starts at the first step of this many pixels, so that small
// adjustments are possible on a fine grid.
constexpr int kMoveStartPixels = 2;

}  // namespace

ControlGestures::ControlGestures(DesignCanvas& canvas, DesignDocument& document, QObject* parent)
    : QObject(parent), canvas_(canvas), document_(document) {}

void ControlGestures::watch(QWidget* widget) {
    // Tracking, so that moves without a button reach us for the position tip.
    widget->installEventFilter(this);
    widget->setMouseTracking(true);
    for (QWidget* child : widget->findChildren<QWidget*>()) {
        child->installEventFilter(this);
        child->setMouseTracking(true);
    }
}

QString ControlGestures::positionText(const zrn::PlacedControl& control, bool menuBar) {
    const float top = control.top - (menuBar ? zrn::kMenuStripTwips : 0.0f);
    const int x = shownPixels(zrn::roundHalfEven(control.left));
    const int y = shownPixels(zrn::roundHalfEven(top));
    return QStringLiteral("  %1,%2  ").arg(x).arg(y);
}

bool ControlGestures::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::MouseButtonRelease:
        case QEvent::KeyPress:
        case QEvent::ContextMenu:
            break;
        default:
            return false;
    }
    const auto id = canvas_.controlAt(watched);
    if (!id) return false;
    QWidget* widget = canvas_.widgetFor(*id);
    if (!widget) return false;

    if (document_.runMode()) {
        // Plain controls now; they show no position tip.
        if (event->type() == QEvent::MouseMove) widget->setToolTip(QString());
        return false;
    }
    // With a creating tool armed, a groupbox is only a frame to draw into.
    if (id->kind == K::GroupBox && document_.armedKind() && isMouseEvent(event->type()))
        return canvas_.drawBandFrom(watched, static_cast<QMouseEvent*>(event));
    switch (event->type()) {
        case QEvent::MouseButtonDblClick:
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
                press_.reset();
                canvas_.controlDoubleClicked(*id);
                return true;
            }
            return mousePress(*id, static_cast<QMouseEvent*>(event));
        case QEvent::MouseButtonPress:
            return mousePress(*id, static_cast<QMouseEvent*>(event));
        case QEvent::MouseMove:
            return mouseMove(*id, widget, static_cast<QMouseEvent*>(event));
        case QEvent::MouseButtonRelease:
            return mouseRelease(*id, widget, static_cast<QMouseEvent*>(event));
        case QEvent::KeyPress:
            return keyPress(*id, static_cast<QKeyEvent*>(event));
        default:
            // The canvas's menu for the control, not the widget's own.
            canvas_.controlContextMenu(*id, static_cast<QContextMenuEvent*>(event)->globalPos());
            return true;
    }
}

bool ControlGestures::keyPress(zrn::ControlId id, QKeyEvent* event) {
    // Delete and the arrow keys act on the selection the panel shows while
    // the focused control is part of it; every other key is the control's
    // own (the user may type into it). Shift+Del is the Delete Control
    // command and never gets here.
    return canvas_.isShownSelection(id) && canvas_.keys().keyPress(event);
}

bool ControlGestures::mousePress(zrn::ControlId id, QMouseEvent* event) {
    const zrn::PlacedControl* control = document_.control(id);
    if (!control) return true;
    press_ = Press{id, event->globalPosition().toPoint(), event->button(), event->modifiers(), false, {}, {}, id, {}};
    QWidget* widget = canvas_.widgetFor(id);
    // A groupbox takes no focus; the canvas takes it instead, so that no
    // control clicked earlier keeps it.
    if (event->button() == Qt::LeftButton)
        (widget->focusPolicy() != Qt::NoFocus ? widget : static_cast<QWidget*>(&canvas_))
            ->setFocus(Qt::MouseFocusReason);
    return true;
}

bool ControlGestures::mouseMove(zrn::ControlId id, QWidget* widget, QMouseEvent* event) {
    widget->setToolTip(QString());
    const zrn::PlacedControl* control = document_.control(id);
    if (!control) return true;
    const bool leftAlone = event->buttons() == Qt::LeftButton;
    if (!leftAlone || document_.lockControls() || !press_ || press_->id != id) {
        if (!press_ || !press_->moving) widget->setToolTip(positionText(*control, document_.hasMenuBar()));
        return true;
    }
    const QPoint delta = event->globalPosition().toPoint() - press_->global;
    if (!press_->moving) {
        if (std::max(std::abs(delta.x()), std::abs(delta.y())) < kMoveStartPixels) return true;
        startMove(*press_);
    }
    // A pixel of pointer movement is 15 twips; the grab offset stays. The
    // design changes only at the release, as one step.
    const auto lead = std::find(press_->ids.begin(), press_->ids.end(), press_->primary) - press_->ids.begin();
    zrn::PlacedControl moved = press_->starts[static_cast<size_t>(lead)];
    moved.left += static_cast<float>(delta.x() * zrn::kTwipsPerPixel);
    moved.top += static_cast<float>(delta.y() * zrn::kTwipsPerPixel);
    // A groupbox snaps at every step and so follows the pointer in jumps;
    // the primary control snaps, the others keep their offsets from it.
    if (id.kind == K::GroupBox && document_.snapToGrid()) zrn::snapTo(moved);
    const float stepX = moved.left - press_->starts[static_cast<size_t>(lead)].left;
    const float stepY = moved.top - press_->starts[static_cast<size_t>(lead)].top;
    press_->delta = delta;
    for (size_t i = 0; i < press_->ids.size(); ++i) {
        zrn::PlacedControl shown = press_->starts[i];
        shown.left += stepX;
        shown.top += stepY;
        canvas_.showLive(press_->ids[i], shown);
    }
    return true;
}

void ControlGestures::startMove(Press& press) {
    press.moving = true;
    canvas_.showHandles(false);
    // A selected control takes the whole selection with it.
    if (canvas_.isShownSelection(press.id)) {
        press.ids = document_.selectedIds();
        press.primary = document_.selection().value_or(press.id);
    } else {
        press.ids = {press.id};
        press.primary = press.id;
    }
    for (const auto id : press.ids) press.starts.push_back(*document_.control(id));
}

bool ControlGestures::mouseRelease(zrn::ControlId id, QWidget* widget, QMouseEvent* event) {
    if (event->buttons() != Qt::NoButton) return true;
    const std::optional<Press> press = press_;
    press_.reset();
    if (!press || press->id != id) return true;
    if (press->moving) {
        endMove(*press);
        return true;
    }
    const bool onControl = widget->rect().contains(widget->mapFromGlobal(event->globalPosition().toPoint()));
    if ((press->button == Qt::LeftButton && event->button() == Qt::LeftButton && onControl) || id.kind == K::GroupBox)
        canvas_.selectClicked(id, press->modifiers);
    return true;
}

void ControlGestures::endMove(const Press& press) {
    const float dx = static_cast<float>(press.delta.x() * zrn::kTwipsPerPixel);
    const float dy = static_cast<float>(press.delta.y() * zrn::kTwipsPerPixel);
    SelectionEdits::moveSelected(document_, press.ids, press.primary, dx, dy, document_.snapToGrid());
    // A control moved on its own becomes the selection.
    if (press.ids.size() == 1) document_.select(press.id);
    // Whether or not they moved, the widgets show the design again.
    canvas_.showAgain(press.ids);
}

bool ControlGestures::abortMove() {
    if (!press_ || !press_->moving) return false;
    const std::vector<zrn::ControlId> ids = press_->ids;
    press_.reset();
    canvas_.showAgain(ids);
    return true;
}

void ControlGestures::handlePressed(int, QPoint globalPos, Qt::MouseButtons) {
    resize_.reset();
    const zrn::PlacedControl* control = document_.selectedControl();
    if (!control) return;
    resize_ = Resize{*document_.selection(), globalPos, *control, -1, {}};
}

void ControlGestures::handleMoved(int handle, QPoint globalPos, Qt::MouseButtons buttons) {
    if (buttons == Qt::NoButton || !resize_ || !zrn::handleResizes(resize_->start, handle)) return;
    const QPoint delta = globalPos - resize_->global;
    const zrn::TwipsRect outline =
        zrn::resizedByHandle(handle, zrn::rectOf(resize_->start), static_cast<float>(delta.x() * zrn::kTwipsPerPixel),
                             static_cast<float>(delta.y() * zrn::kTwipsPerPixel));
    zrn::PlacedControl shown = resize_->start;
    shown.left = outline.left;
    shown.top = outline.top;
    shown.width = outline.width;
    shown.height = outline.height;
    resize_->handle = handle;
    resize_->delta = delta;
    // The handles follow the outline as it changes.
    canvas_.showLive(resize_->id, shown);
}

void ControlGestures::handleReleased(int) {
    const std::optional<Resize> resize = resize_;
    resize_.reset();
    if (!resize || resize->handle < 0) return;
    const zrn::ControlId id = resize->id;
    const zrn::TwipsRect start = zrn::rectOf(resize->start);
    const int handle = resize->handle;
    const float dx = static_cast<float>(resize->delta.x() * zrn::kTwipsPerPixel);
    const float dy = static_cast<float>(resize->delta.y() * zrn::kTwipsPerPixel);
    SelectionEdits::resizeByHandle(document_, id, handle, start, dx, dy);
    if (QWidget* widget = canvas_.widgetFor(id)) widget->raise();
    canvas_.showAgain({id});
}
