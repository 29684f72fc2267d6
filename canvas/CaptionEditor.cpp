#include "CaptionEditor.h"

#include <QKeyEvent>

#include "document/DesignDocument.h"
#include "document/SelectionEdits.h"
#include "gui/SavableTextValidator.h"

CaptionEditor::CaptionEditor(DesignDocument& document, QWidget* canvas) : QLineEdit(canvas), document_(document) {
    setObjectName(QStringLiteral("captionEditor"));
    setAccessibleName(QStringLiteral("Caption"));
    setValidator(new SavableTextValidator(
        zrn::TextPlace::Caption, [this](const QString& message) { document_.reportRefusal(message); }, this));
    hide();
    // A control that goes away (an undo, a new design) or run mode ends the edit.
    connect(&document_, &DesignDocument::changed, this, [this] {
        if (editing_ && !document_.control(*editing_)) cancel();
    });
    connect(&document_, &DesignDocument::modesChanged, this, [this] {
        if (document_.runMode()) cancel();
    });
}

void CaptionEditor::start(zrn::ControlId id, const QWidget* over) {
    const zrn::PlacedControl* control = document_.control(id);
    if (!control || !over) return;
    editing_ = id;
    setText(QString::fromStdString(control->text));
    QRect area = over->geometry();
    // Room for one line of text, however low the control is.
    area.setHeight(std::max(area.height(), sizeHint().height()));
    area.setWidth(std::max(area.width(), sizeHint().width()));
    setGeometry(area);
    show();
    raise();
    selectAll();
    setFocus(Qt::OtherFocusReason);
}

void CaptionEditor::commit() {
    if (!editing_) return;
    const zrn::ControlId id = *editing_;
    const std::string typed = text().toStdString();
    putAway();
    const zrn::PlacedControl* control = document_.control(id);
    if (!control || control->text == typed) return;
    document_.endMergeRun();
    SelectionEdits::setCaption(document_, {id}, typed);
}

void CaptionEditor::cancel() {
    if (editing_) putAway();
}

void CaptionEditor::putAway() {
    editing_.reset();
    // Hidden first, so that losing the focus commits nothing more.
    hide();
    emit finished();
}

bool CaptionEditor::event(QEvent* event) {
    // Escape and Enter are the field's, not the window's shortcuts.
    if (event->type() == QEvent::ShortcutOverride) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter) {
            event->accept();
            return true;
        }
    }
    return QLineEdit::event(event);
}

void CaptionEditor::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Escape:
            cancel();
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            commit();
            return;
        default:
            QLineEdit::keyPressEvent(event);
    }
}

void CaptionEditor::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // A click elsewhere commits; a menu or a tool tip taking the focus for a
    // while does not.
    if (editing_ && event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason) commit();
}
