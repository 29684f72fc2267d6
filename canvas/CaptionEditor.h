#pragma once

#include <QLineEdit>
#include <optional>

#include "model/ControlId.h"

class DesignDocument;
class QWidget;

// Edits a control's caption where it stands on the canvas: a line edit over
// the control, with the character rules of the panel's Text field. Enter or
// leaving the field commits the text as one undoable step; Escape puts the
// field away and changes nothing.
class CaptionEditor : public QLineEdit {
    Q_OBJECT
public:
    CaptionEditor(DesignDocument& document, QWidget* canvas);

    // Opens over the control's widget with its caption, all of it selected.
    void start(zrn::ControlId id, const QWidget* over);
    bool editing() const { return editing_.has_value(); }
    void commit();
    void cancel();

signals:
    // The field went away: the canvas takes the keyboard back.
    void finished();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // Ends the edit and hides the field.
    void putAway();

    DesignDocument& document_;
    std::optional<zrn::ControlId> editing_;
};
