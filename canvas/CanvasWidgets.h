#pragma once

#include <QHash>
#include <functional>
#include <optional>

#include "EditorLooks.h"
#include "model/ControlId.h"
#include "model/Design.h"

class ControlGestures;
class QObject;
class QWidget;

// The real widgets that show the placed controls, kept in step with the
// design by control identity: what is new is created, what is gone is
// removed, and only what changed is shown again.
class CanvasWidgets {
public:
    using TextTyped = std::function<void(zrn::ControlId, const QString&)>;
    using Refused = std::function<void(const QString&)>;

    CanvasWidgets(QWidget* canvas, ControlGestures* gestures, TextTyped typed, Refused refused);

    // Every control of the design; true when widgets were created or removed.
    bool reconcileAll(const zrn::Design& design);
    // Only these controls (created, updated, or removed when gone).
    bool reconcile(const zrn::Design& design, const std::vector<zrn::ControlId>& ids);
    // Every widget shows the design again, also what the user changed in
    // them without an edit (typing in run mode).
    void showAllAgain(const zrn::Design& design);
    void clear();
    // Stacks the widgets as the design orders the controls, the last on top.
    void stackInOrder(const zrn::Design& design);

    QWidget* widgetFor(zrn::ControlId id) const { return widgets_.value(keyOf(id)); }
    std::optional<zrn::ControlId> controlAt(QObject* object) const;
    // Shows a control somewhere else than the design has it, during a drag.
    void showGeometry(zrn::ControlId id, const zrn::PlacedControl& shown);
    // Puts real widgets in the place of the light stand-ins of these
    // controls (of every control when ids is none), so that they can be
    // typed into.
    void useRealWidgets(const zrn::Design& design, const std::optional<std::vector<zrn::ControlId>>& ids);

private:
    static int keyOf(zrn::ControlId id);
    // The control's light stand-in when its kind has one, unless real.
    QWidget* create(const zrn::PlacedControl& control, bool real = false);
    void useRealWidget(const zrn::Design& design, const zrn::PlacedControl& control);
    void show(QWidget* widget, const zrn::PlacedControl& control, const zrn::Design& design);
    void remove(int key);
    // A widget created for a control in the middle of the order (a deletion
    // undone) goes below the widget of the control after it.
    void stackBelowSuccessor(QWidget* widget, const zrn::Design& design, size_t position);

    QWidget* canvas_;
    ControlGestures* gestures_;
    TextTyped typed_;
    Refused refused_;
    EditorLooks looks_;
    QHash<int, QWidget*> widgets_;
    // What each widget shows, to skip the ones that did not change.
    QHash<int, zrn::PlacedControl> shown_;
    QHash<int, std::string> shownBitmaps_;
};
