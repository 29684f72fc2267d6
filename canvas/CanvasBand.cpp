#include "CanvasBand.h"

#include <QApplication>
#include <algorithm>
#include <cmath>
#include <utility>

#include "MenuPreviewStrip.h"
#include "document/ControlEdits.h"
#include "document/DesignDocument.h"
#include "document/SelectionEdits.h"
#include "DesignCanvas.h"
#include "model/DesignEdits.h"
#include "model/NextFreePlace.h"
#include "model/Units.h"

CanvasBand::CanvasBand(DesignCanvas& canvas, DesignDocument& document) : canvas_(canvas), document_(document) {}

QPointF CanvasBand::twipsAt(const QPoint& pixels) const {
    return QPointF(pixels.x() * zrn::kTwipsPerPixel, pixels.y() * zrn::kTwipsPerPixel);
}

QRect CanvasBand::rect() const {
    return QRectF(anchor_ / zrn::kTwipsPerPixel, corner_ / zrn::kTwipsPerPixel).normalized().toRect();
}

void CanvasBand::press(QPoint at, Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
    if (document_.runMode()) return;
    if (button == Qt::LeftButton) canvas_.setFocus(Qt::MouseFocusReason);
    // The menu strip is a picture of the window's menu bar, not canvas.
    const MenuPreviewStrip& strip = canvas_.menuStrip();
    pressedOnCanvas_ = !(strip.isVisible() && strip.geometry().contains(at));
    if (!pressedOnCanvas_) return;
    anchor_ = corner_ = twipsAt(at);
    drawn_ = false;
    adding_ = modifiers & (Qt::ControlModifier | Qt::ShiftModifier);
}

void CanvasBand::move(QPoint at, Qt::MouseButtons buttons) {
    if (buttons != Qt::LeftButton || !pressedOnCanvas_ || document_.runMode()) return;
    // An armed tool shows the crosshair; a tool armed before run mode ended
    // shows none and draws no band.
    if (document_.armedKind() && canvas_.cursor().shape() != Qt::CrossCursor) return;
    const QRect before = visible_ ? rect() : QRect();
    corner_ = twipsAt(at);
    visible_ = drawn_ = true;
    canvas_.update(QRegion(before.adjusted(-1, -1, 1, 1)) + rect().adjusted(-1, -1, 1, 1));
}

void CanvasBand::release(QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons) {
    if (visible_) canvas_.update(rect().adjusted(-1, -1, 1, 1));
    visible_ = false;
    const bool pressed = std::exchange(pressedOnCanvas_, false);
    if (!pressed) return;
    if (document_.armedKind() && !document_.runMode()) {
        if (button != Qt::LeftButton) return;
        // A click, or a release with no band drawn, would make a control too
        // small to see or grab.
        const QPointF moved = twipsAt(at) - anchor_;
        constexpr double kClickTwips = 3 * zrn::kTwipsPerPixel;
        createControl(!drawn_ || (std::abs(moved.x()) < kClickTwips && std::abs(moved.y()) < kClickTwips));
        return;
    }
    if (buttons != Qt::NoButton) return;
    if (drawn_ && button == Qt::LeftButton) {
        selectTouched();
        return;
    }
    // A press and release on the background is a click on the window itself.
    if (canvas_.rect().contains(at)) document_.showWindowInPanel();
}

void CanvasBand::selectTouched() {
    const QRect band = rect();
    std::vector<zrn::ControlId> ids;
    if (adding_) ids = SelectionEdits::shownSelection(document_);
    for (const auto& control : document_.design().controls) {
        const zrn::ControlId id{control.kind, control.index};
        const QWidget* widget = canvas_.widgetFor(id);
        if (widget && widget->geometry().intersects(band) && std::find(ids.begin(), ids.end(), id) == ids.end())
            ids.push_back(id);
    }
    // Nothing touched clears the selection: the panel shows the window.
    document_.selectMany(std::move(ids), adding_ ? document_.selection() : std::nullopt);
}

void CanvasBand::createAtNextFreePlace() {
    if (!document_.armedKind() || document_.runMode()) return;
    const zrn::TwipsPoint place = zrn::nextFreePlace(document_.design(), *document_.armedKind());
    anchor_ = corner_ = QPointF(place.x, place.y);
    createControl(true);
}

void CanvasBand::createControl(bool atNaturalSize) {
    const zrn::CreationGesture gesture{static_cast<float>(anchor_.x()), static_cast<float>(anchor_.y()),
                                       static_cast<float>(corner_.x()), static_cast<float>(corner_.y()), atNaturalSize};
    const auto id = ControlEdits::draw(document_, *document_.armedKind(), gesture);
    if (!id) {
        QApplication::beep();
        return;
    }
    document_.select(*id);
    if (QWidget* widget = canvas_.widgetFor(*id); widget && widget->focusPolicy() != Qt::NoFocus)
        widget->setFocus(Qt::MouseFocusReason);
    // A tool chosen with Shift stays armed for the next control.
    if (!document_.toolKeptArmed()) document_.setArmedKind(std::nullopt);
}
