#include "CanvasWidgets.h"

#include <QSet>
#include <QWidget>
#include <algorithm>
#include <limits>

#include "ControlGestures.h"
#include "ControlWidgets.h"
#include "LightTextBox.h"

namespace {

using K = zrn::ControlKind;

// Marks the canvas's visible area as due for repainting as a whole, before
// many widgets appear on it. Qt then skips the update each new widget asks
// for when it is shown, instead of listing the widget for the next paint and
// comparing it there with every sibling above it, which made opening a large
// design cost the square of its controls. A short-lived widget over the
// whole canvas does it: hiding it invalidates the area it covered, without
// painting now; it takes no mouse events, so nothing under the pointer sees
// it come and go.
void dueForRepaint(QWidget* canvas) {
    if (!canvas->isVisible()) return;
    QWidget cover(canvas);
    cover.setAttribute(Qt::WA_TransparentForMouseEvents);
    cover.setGeometry(canvas->rect());
    cover.show();
    cover.hide();
}

}  // namespace

CanvasWidgets::CanvasWidgets(QWidget* canvas, ControlGestures* gestures, TextTyped typed, Refused refused)
    : canvas_(canvas), gestures_(gestures), typed_(std::move(typed)), refused_(std::move(refused)) {}

int CanvasWidgets::keyOf(zrn::ControlId id) { return zrn::kindOrdinal(id.kind) * 256 + id.index; }

bool CanvasWidgets::reconcileAll(const zrn::Design& design) {
    bool structure = false;
    QSet<int> present;
    present.reserve(static_cast<qsizetype>(design.controls.size()));
    for (const auto& control : design.controls) {
        const int key = keyOf({control.kind, control.index});
        present.insert(key);
        QWidget* widget = widgets_.value(key);
        const bool fresh = !widget;
        if (fresh) {
            if (!structure) dueForRepaint(canvas_);
            widget = create(control);
            structure = true;
        }
        show(widget, control, design);
        // A new widget appears with its geometry, text and colours set, so
        // that none of them has to be shown again.
        if (fresh) widget->show();
    }
    for (const int key : widgets_.keys())
        if (!present.contains(key)) {
            remove(key);
            structure = true;
        }
    return structure;
}

bool CanvasWidgets::reconcile(const zrn::Design& design, const std::vector<zrn::ControlId>& ids) {
    bool structure = false;
    for (const auto id : ids) {
        const auto found = std::find_if(design.controls.begin(), design.controls.end(), [id](const auto& control) {
            return control.kind == id.kind && control.index == id.index;
        });
        if (found == design.controls.end()) {
            if (widgets_.contains(keyOf(id))) {
                remove(keyOf(id));
                structure = true;
            }
            continue;
        }
        QWidget* widget = widgetFor(id);
        const bool fresh = !widget;
        if (fresh) {
            widget = create(*found);
            stackBelowSuccessor(widget, design, static_cast<size_t>(found - design.controls.begin()));
            structure = true;
        }
        show(widget, *found, design);
        if (fresh) widget->show();
    }
    return structure;
}

void CanvasWidgets::stackInOrder(const zrn::Design& design) {
    QWidget* above = nullptr;
    for (auto control = design.controls.rbegin(); control != design.controls.rend(); ++control) {
        QWidget* widget = widgetFor({control->kind, control->index});
        if (!widget) continue;
        if (above)
            widget->stackUnder(above);
        else
            widget->raise();
        above = widget;
    }
}

void CanvasWidgets::stackBelowSuccessor(QWidget* widget, const zrn::Design& design, size_t position) {
    for (size_t next = position + 1; next < design.controls.size(); ++next)
        if (QWidget* successor = widgetFor({design.controls[next].kind, design.controls[next].index})) {
            widget->stackUnder(successor);
            return;
        }
}

void CanvasWidgets::showAllAgain(const zrn::Design& design) {
    shown_.clear();
    shownBitmaps_.clear();
    reconcileAll(design);
    for (QWidget* widget : std::as_const(widgets_)) ControlWidgets::showUnchecked(widget);
}

void CanvasWidgets::clear() {
    for (const int key : widgets_.keys()) remove(key);
}

std::optional<zrn::ControlId> CanvasWidgets::controlAt(QObject* object) const {
    for (; object && object != canvas_; object = object->parent()) {
        const QVariant key = object->property("zrnControl");
        if (key.isValid()) return zrn::ControlId{static_cast<K>(key.toInt() / 256), key.toInt() % 256};
    }
    return std::nullopt;
}

void CanvasWidgets::showGeometry(zrn::ControlId id, const zrn::PlacedControl& shown) {
    QWidget* widget = widgetFor(id);
    if (!widget) return;
    ControlWidgets::showGeometry(widget, shown);
    // The widget no longer shows the design's geometry: the next reconcile
    // puts it back whether or not the design changed.
    const auto entry = shown_.find(keyOf(id));
    if (entry != shown_.end()) entry->left = std::numeric_limits<float>::quiet_NaN();
}

void CanvasWidgets::useRealWidgets(const zrn::Design& design, const std::optional<std::vector<zrn::ControlId>>& ids) {
    for (const auto& control : design.controls) {
        if (!ControlWidgets::hasLightStandIn(control.kind)) continue;
        const zrn::ControlId id{control.kind, control.index};
        if (!ids || std::find(ids->begin(), ids->end(), id) != ids->end()) useRealWidget(design, control);
    }
}

void CanvasWidgets::useRealWidget(const zrn::Design& design, const zrn::PlacedControl& control) {
    const int key = keyOf({control.kind, control.index});
    auto* standIn = qobject_cast<LightTextBox*>(widgets_.value(key));
    if (!standIn) return;
    shown_.remove(key);
    QWidget* widget = create(control, true);
    if (standIn->testAttribute(Qt::WA_SetFont)) widget->setFont(standIn->font());
    show(widget, control, design);
    // In the stand-in's place in the stacking order, and with its focus.
    widget->stackUnder(standIn);
    widget->show();
    const bool focused = standIn->hasFocus();
    standIn->hide();
    standIn->deleteLater();
    if (focused) widget->setFocus(Qt::MouseFocusReason);
}

QWidget* CanvasWidgets::create(const zrn::PlacedControl& control, bool real) {
    const zrn::ControlId id{control.kind, control.index};
    QWidget* widget = !real && ControlWidgets::hasLightStandIn(control.kind)
                          ? new LightTextBox(looks_, control.kind == K::TextEditor, canvas_)
                          : ControlWidgets::create(
                                control.kind, canvas_, [this, id](const QString& text) { typed_(id, text); }, refused_);
    // One property, read on every event the control gets.
    widget->setProperty("zrnControl", keyOf(id));
    // Keyboard focus comes only from a click, never from Tab, so that a key
    // press reaches the control the user chose.
    widget->setFocusPolicy(control.kind == K::GroupBox ? Qt::NoFocus : Qt::ClickFocus);
    widget->setCursor(Qt::SizeAllCursor);
    widgets_.insert(keyOf(id), widget);
    gestures_->watch(widget);
    return widget;
}

void CanvasWidgets::show(QWidget* widget, const zrn::PlacedControl& control, const zrn::Design& design) {
    const int key = keyOf({control.kind, control.index});
    const auto shown = shown_.constFind(key);
    const bool fresh = shown == shown_.constEnd();
    if (fresh || shown->left != control.left || shown->top != control.top || shown->width != control.width ||
        shown->height != control.height)
        ControlWidgets::showGeometry(widget, control);
    if (fresh || shown->text != control.text) ControlWidgets::showText(widget, control);
    if (fresh || shown->backColor != control.backColor || shown->foreColor != control.foreColor)
        ControlWidgets::showColors(widget, control);
    if (control.kind == K::BmpButton) {
        const std::string bitmap = design.bitmapFor(control.index);
        if (fresh || shownBitmaps_.value(key) != bitmap)
            ControlWidgets::showBitmap(widget, QString::fromStdString(bitmap));
        shownBitmaps_.insert(key, bitmap);
    }
    shown_.insert(key, control);
}

void CanvasWidgets::remove(int key) {
    QWidget* widget = widgets_.take(key);
    shown_.remove(key);
    shownBitmaps_.remove(key);
    if (!widget) return;
    widget->hide();
    widget->deleteLater();
}
