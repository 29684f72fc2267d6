#pragma once

#include <QObject>
#include <QString>
#include <QUndoStack>
#include <functional>
#include <optional>

#include "DesignChange.h"
#include "model/ControlId.h"
#include "model/Design.h"

// The one design being edited, its undo history and the editing state the
// windows share: the selection, the armed tool, run mode, Snap to Grid and
// Lock Controls. The design changes only through edit(), one undoable step
// at a time; every view refreshes from changed() and never calls another.
class DesignDocument : public QObject {
    Q_OBJECT
public:
    explicit DesignDocument(QObject* parent = nullptr);

    // Typing into one field for one selection is one undo step.
    static constexpr int kTypingMergeKey = 1;
    static constexpr int kCaptionMergeKey = 2;

    // How the user knows a control: "Button1", "GraphicBox2".
    static QString nameOf(zrn::ControlId id);

    const zrn::Design& design() const { return design_; }
    const zrn::PlacedControl* control(zrn::ControlId id) const;
    bool hasMenuBar() const { return design_.hasMenuBar(); }

    // The one way to change the design: applies the edit to a copy and, when
    // it changed anything, makes it one undoable step named text. affected
    // is the control the step is about; undo and redo select it again.
    using Edit = std::function<bool(zrn::Design&)>;
    bool edit(const QString& text, const Edit& change, DesignChange scope,
              std::optional<zrn::ControlId> affected = std::nullopt, int mergeKey = -1);
    // A new or opened design: no history, nothing modified.
    void load(zrn::Design design);
    QUndoStack& undoStack() { return undoStack_; }
    bool isModified() const { return !undoStack_.isClean(); }
    void markSaved() { undoStack_.setClean(); }

    // The selected control (the handles stand round it) and what the
    // property panel shows: the window, or the selected control. The two
    // part when the canvas background is clicked: the panel shows the window
    // while the selection stays.
    std::optional<zrn::ControlId> selection() const { return selection_; }
    const zrn::PlacedControl* selectedControl() const;
    bool panelShowsWindow() const { return panelShowsWindow_; }
    void select(std::optional<zrn::ControlId> id);
    void showWindowInPanel();

    // The tool the toolbox armed ("commandbutton", "pointer", "none"...).
    QString tool() const { return tool_; }
    void setTool(const QString& tool);
    std::optional<zrn::ControlKind> armedKind() const;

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

    // For the undo commands only: exchanges the design with another version.
    void swapDesign(zrn::Design& other, const DesignChange& change, std::optional<zrn::ControlId> affected);

signals:
    void changed(const DesignChange& change);
    void selectionChanged();
    void modesChanged();
    void toolChanged();
    void characterRefused(const QString& message);

private:
    zrn::Design design_;
    QUndoStack undoStack_;
    std::optional<zrn::ControlId> selection_;
    bool panelShowsWindow_ = true;
    QString tool_;
    bool runMode_ = false;
    bool snapToGrid_ = false;
    bool lockControls_ = false;
    int typingRun_ = 0;
};
