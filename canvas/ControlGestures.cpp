#include "ControlGestures.h"

#include <algorithm>
#include <cstdlib>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

#include "ControlWidgets.h"
#include "SelectionHandles.h"
#include "frmDesigner.h"
#include "model/Snap.h"
#include "model/Units.h"

namespace {

using K = zrn::ControlKind;

// The text a control carries for the resize rules: a groupbox's caption or a
// text-based control's text; the other kinds carry none.
std::string resizeRuleText(const zrn::PlacedControl& control) {
    switch (control.kind) {
    case K::GroupBox:
    case K::StaticText:
    case K::TextBox:
    case K::ComboBox:
    case K::ListBox:
    case K::TextEditor:
        return control.text;
    default:
        return {};
    }
}

bool isMouseEvent(QEvent::Type type) {
    return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick ||
           type == QEvent::MouseMove || type == QEvent::MouseButtonRelease;
}

// A move starts at the first step of this many pixels, so that small
// adjustments are possible on a fine grid.
constexpr int kMoveStartPixels = 2;

}  // namespace

ControlGestures::ControlGestures(frmDesigner& canvas, DesignSession& session, QObject* parent)
    : QObject(parent), canvas_(canvas), session_(session) {}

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
    const int x = ControlWidgets::pixels(zrn::roundHalfEven(control.left));
    const int y = ControlWidgets::pixels(zrn::roundHalfEven(top));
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

    if (session_.runMode()) {
        // Plain controls now; they show no position tip.
        if (event->type() == QEvent::MouseMove) widget->setToolTip(QString());
        return false;
    }
    // With a creating tool armed, a groupbox is only a frame to draw into.
    if (id->kind == K::GroupBox && canvas_.toolArmed() && isMouseEvent(event->type()))
        return canvas_.drawBandFrom(watched, static_cast<QMouseEvent*>(event));
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        return mousePress(*id, static_cast<QMouseEvent*>(event));
    case QEvent::MouseMove:
        return mouseMove(*id, widget, static_cast<QMouseEvent*>(event));
    case QEvent::MouseButtonRelease:
        return mouseRelease(*id, widget, static_cast<QMouseEvent*>(event));
    case QEvent::KeyPress:
        return keyPress(*id, static_cast<QKeyEvent*>(event));
    default:
        return true;  // no context menus on the canvas's controls
    }
}

bool ControlGestures::keyPress(const ControlId& id, QKeyEvent* event) {
    // Delete removes the control only while it is the selection the panel
    // shows; every other key is the control's own (the user may type into
    // it). A groupbox takes no keys: only the Delete Control command removes
    // it. Shift+Del is that command and never gets here.
    const auto modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (event->key() != Qt::Key_Delete || modifiers != Qt::NoModifier || id.kind == K::GroupBox ||
        !canvas_.isShownSelection(id))
        return false;
    canvas_.deleteControl(id, true);
    return true;
}

bool ControlGestures::mousePress(const ControlId& id, QMouseEvent* event) {
    const zrn::PlacedControl* control = session_.control(id);
    if (!control) return true;
    press_ = Press{id, event->globalPosition().toPoint(), control->left, control->top,
                   event->button()};
    QWidget* widget = canvas_.widgetFor(id);
    // A groupbox takes no focus; the canvas takes it instead, so that no
    // control clicked earlier keeps it.
    if (event->button() == Qt::LeftButton)
        (widget->focusPolicy() != Qt::NoFocus ? widget : static_cast<QWidget*>(&canvas_))
            ->setFocus(Qt::MouseFocusReason);
    return true;
}

bool ControlGestures::mouseMove(const ControlId& id, QWidget* widget, QMouseEvent* event) {
    widget->setToolTip(QString());
    zrn::PlacedControl* control = session_.control(id);
    if (!control) return true;
    const bool leftAlone = event->buttons() == Qt::LeftButton;
    if (!leftAlone || session_.lockControls() || !press_ || press_->id != id) {
        if (!press_ || !press_->moving)
            widget->setToolTip(positionText(*control, session_.hasMenuBar()));
        return true;
    }
    const QPoint delta = event->globalPosition().toPoint() - press_->global;
    if (!press_->moving) {
        if (std::max(std::abs(delta.x()), std::abs(delta.y())) < kMoveStartPixels) return true;
        press_->moving = true;
        canvas_.ShowHandles(false);
    }
    // A pixel of pointer movement is 15 twips; the grab offset stays.
    control->left = press_->left + static_cast<float>(delta.x() * zrn::kTwipsPerPixel);
    control->top = press_->top + static_cast<float>(delta.y() * zrn::kTwipsPerPixel);
    // A groupbox snaps at every step and so follows the pointer in jumps.
    if (id.kind == K::GroupBox && session_.snapToGrid()) zrn::SnapTo(*control);
    canvas_.showControlPosition(id);
    return true;
}

bool ControlGestures::mouseRelease(const ControlId& id, QWidget* widget, QMouseEvent* event) {
    if (event->buttons() != Qt::NoButton) return true;
    const std::optional<Press> press = press_;
    press_.reset();
    if (!press || press->id != id) return true;
    if (press->moving) {
        endMove(id);
        return true;
    }
    const bool onControl = widget->rect().contains(widget->mapFromGlobal(event->globalPosition().toPoint()));
    if (press->button == Qt::LeftButton && event->button() == Qt::LeftButton && onControl) {
        canvas_.selectClicked(id);
    } else if (id.kind == K::GroupBox) {
        canvas_.placeHandles(id);
        canvas_.ShowHandles(true);
    }
    return true;
}

void ControlGestures::endMove(const ControlId& id) {
    zrn::PlacedControl* control = session_.control(id);
    if (!control) return;
    if (session_.snapToGrid() && id.kind != K::GroupBox) {
        zrn::SnapTo(*control);
        canvas_.showControlPosition(id);
    }
    canvas_.selectAfterGesture(id);
}

void ControlGestures::handlePressed(int, QPoint globalPos, Qt::MouseButtons) {
    resize_.reset();
    const zrn::PlacedControl* control = session_.selectedControl();
    if (!control) return;
    resize_ = Resize{*session_.SelectedControl, globalPos,
                     {control->left, control->top, control->width, control->height}};
}

void ControlGestures::handleMoved(int handle, QPoint globalPos, Qt::MouseButtons buttons) {
    zrn::PlacedControl* control = session_.selectedControl();
    if (!control || control->kind == K::BmpButton) return;
    if (buttons == Qt::NoButton || !resize_ || resize_->id != *session_.SelectedControl) return;
    const std::string text = resizeRuleText(*control);
    const bool fixedHeight = control->kind == K::ComboBox || text.find("TextBox") != std::string::npos;
    if (fixedHeight && !zrn::handleResizesFixedHeight(handle)) return;

    const QPoint delta = globalPos - resize_->global;
    const zrn::TwipsRect outline = zrn::resizedByHandle(
        handle, resize_->start, static_cast<float>(delta.x() * zrn::kTwipsPerPixel),
        static_cast<float>(delta.y() * zrn::kTwipsPerPixel));
    control->left = outline.left;
    control->top = outline.top;
    control->width = outline.width;
    control->height = outline.height;
    resize_->resized = true;
    canvas_.showControlPosition(resize_->id);
    // The handles follow the outline as it changes.
    canvas_.placeHandles(resize_->id);
}

void ControlGestures::handleReleased(int) {
    const std::optional<Resize> resize = resize_;
    resize_.reset();
    if (!resize || !resize->resized) return;
    if (QWidget* widget = canvas_.widgetFor(resize->id)) widget->raise();
    canvas_.selectAfterGesture(resize->id);
}
