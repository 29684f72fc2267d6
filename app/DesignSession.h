#pragma once

#include <QString>
#include <functional>
#include <optional>

#include "model/Design.h"

class QAction;

// A placed control's identity: its kind and its index in the kind's array.
struct ControlId {
    zrn::ControlKind kind;
    int index;
    bool operator==(const ControlId&) const = default;
};

// The one design being edited and the state the windows share about it.
// Snap to Grid, Lock Controls and run mode have no variables of their own:
// they are the check marks of the Format menu and the enabled state of the
// toolbar's Run button, which this reads.
class DesignSession {
public:
    zrn::Design design;
    std::optional<ControlId> SelectedControl;
    QString currentControlFlg;
    // Tells the user that a typed character was refused (the status bar).
    std::function<void(const QString&)> reportRefusal = [](const QString&) {};

    void bindStates(const QAction* snap, const QAction* lock, const QAction* run);
    bool snapToGrid() const;
    bool lockControls() const;
    bool runMode() const;

    zrn::PlacedControl* control(const ControlId& id) { return design.findControl(id.kind, id.index); }
    zrn::PlacedControl* selectedControl();
    bool hasMenuBar() const { return design.hasMenuBar(); }

private:
    const QAction* snap_ = nullptr;
    const QAction* lock_ = nullptr;
    const QAction* run_ = nullptr;
};
