#pragma once

#include <QObject>
#include <QString>
#include <QUndoStack>
#include <functional>
#include <optional>
#include <vector>

#include "DesignChange.h"
#include "EditMerge.h"
#include "model/ControlId.h"
#include "model/Design.h"
#include "model/NameChanges.h"

// The one design being edited, its undo history and the editing state the
// windows share: the selection, the armed tool, run mode, Snap to Grid and
// Lock Controls. The design changes only through edit(), one undoable step
// at a time; every view refreshes from changed() and never calls another.
class DesignDocument : public QObject {
    Q_OBJECT
public:
    explicit DesignDocument(QObject* parent = nullptr);

    // How the user knows a control: "Button1", "GraphicBox2".
    static QString nameOf(zrn::ControlId id);

    const zrn::Design& design() const { return design_; }
    const zrn::PlacedControl* control(zrn::ControlId id) const;
    bool hasMenuBar() const { return design_.hasMenuBar(); }

    // The one way to change the design: applies the edit to a copy and, when
    // it changed anything, makes it one undoable step named text. affected
    // is the control the step is about; undo and redo select it again.
    // The views do not call it themselves: each step they make is named in
    // WindowEdits, ControlEdits or SelectionEdits.
    using Edit = std::function<bool(zrn::Design&)>;
    bool edit(const QString& text, const Edit& change, DesignChange scope,
              std::optional<zrn::ControlId> affected = std::nullopt, EditMerge merge = EditMerge::None);
    // The same for a step about several controls: undo and redo select those
    // of them that exist, with primary (or the last) as the primary control.
    bool editMany(const QString& text, const Edit& change, DesignChange scope, std::vector<zrn::ControlId> affected,
                  std::optional<zrn::ControlId> primary, EditMerge merge = EditMerge::None);
    // Ends the run of merging steps: the next step stands on its own even
    // with the same EditMerge (a new key press after a held one).
    void endMergeRun() { ++typingRun_; }
    // A new or opened design: no history, nothing modified.
    void load(zrn::Design design);
    QUndoStack& undoStack() { return undoStack_; }
    bool isModified() const { return !undoStack_.isClean(); }
    void markSaved() { undoStack_.setClean(); }
    // The generated names of the design as the design file at path now
    // holds it (just opened or saved), so that the next save there can have
    // the user's code follow its controls.
    void rememberNames(const QString& designPath);
    // How the names changed since they were remembered for designPath;
    // nothing when they were remembered for another file or not at all.
    zrn::NameChanges nameChangesFor(const QString& designPath) const;

    // The selected controls and the primary one among them (the last
    // clicked: the handles stand round it, alignments follow it), and what
    // the property panel shows: the window, or the selection. The two part
    // when the canvas background is clicked: the panel shows the window
    // while the selection stays.
    std::optional<zrn::ControlId> selection() const { return selection_; }
    // Every selected control, the primary included, in the order selected.
    const std::vector<zrn::ControlId>& selectedIds() const { return selected_; }
    bool isSelected(zrn::ControlId id) const;
    const zrn::PlacedControl* selectedControl() const;
    bool panelShowsWindow() const { return panelShowsWindow_; }
    // A single selection of id (none: nothing selected).
    void select(std::optional<zrn::ControlId> id);
    // Several controls; primary among them, or else the last.
    void selectMany(std::vector<zrn::ControlId> ids, std::optional<zrn::ControlId> primary = std::nullopt);
    // Ctrl+click or Shift+click: adds the control as the primary, or takes
    // it out again.
    void toggleSelected(zrn::ControlId id);
    void showWindowInPanel();

    // The kind of control the toolbox armed for drawing; none while the
    // pointer or no tool is chosen.
    std::optional<zrn::ControlKind> armedKind() const { return armedKind_; }
    // keepArmed: the kind stays armed after each control it creates.
    void setArmedKind(std::optional<zrn::ControlKind> kind, bool keepArmed = false);
    bool toolKeptArmed() const { return keepArmed_; }

    bool runMode() const { return runMode_; }
    bool snapToGrid() const { return snapToGrid_; }
    bool lockControls() const { return lockControls_; }
    void setRunMode(bool on);
    void setSnapToGrid(bool on);
    void setLockControls(bool on);

    // Tells the user that a typed character was refused.
    void reportRefusal(const QString& message) { emit characterRefused(message); }

    // Changes with each selection and each new design, so that typing after
    // either starts a new undo step.
    int typingRun() const { return typingRun_; }

signals:
    void changed(const DesignChange& change);
    void selectionChanged();
    void modesChanged();
    void toolChanged();
    void characterRefused(const QString& message);

private:
    // The undo commands exchange the design with another version.
    friend class DesignCommand;
    void swapDesign(zrn::Design& other, const DesignChange& change, const std::vector<zrn::ControlId>& affected,
                    std::optional<zrn::ControlId> primary);
    void forgetReplacedControls(const zrn::Design& edited);
    // Sets the selection and tells the views, when it changed.
    void setSelection(std::vector<zrn::ControlId> ids, std::optional<zrn::ControlId> primary);

    zrn::Design design_;
    zrn::SavedNames savedNames_;
    QString savedNamesPath_;
    QUndoStack undoStack_;
    std::optional<zrn::ControlId> selection_;
    std::vector<zrn::ControlId> selected_;
    bool panelShowsWindow_ = true;
    std::optional<zrn::ControlKind> armedKind_;
    bool keepArmed_ = false;
    bool runMode_ = false;
    bool snapToGrid_ = false;
    bool lockControls_ = false;
    int typingRun_ = 0;
};
