#pragma once

#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

// Every question, message and chooser the designer shows goes through here,
// so tests can script the answers instead of facing real modal boxes.
class Dialogs {
public:
    enum class Icon { None, Information, Exclamation, Critical };

    virtual ~Dialogs() = default;

    virtual void message(QWidget* parent, const QString& title, const QString& text, Icon icon) = 0;
    // Buttons are QMessageBox's; the answer is the button pressed, or
    // QMessageBox::Cancel (QMessageBox::No without a Cancel button) when the
    // box was closed.
    virtual QMessageBox::StandardButton ask(QWidget* parent, const QString& title, const QString& text, Icon icon,
                                            QMessageBox::StandardButtons buttons) = 0;
    // One button per choice, in order, the first the default ("&" marks a
    // button's key). The answer is the index of the button pressed, or
    // escapeChoice when the box was closed.
    virtual int choose(QWidget* parent, const QString& title, const QString& text, Icon icon,
                       const QStringList& choices, int escapeChoice) = 0;
    // Filters are Qt's, e.g. "BAS Files (*.bas)". Empty when cancelled.
    virtual QString saveFileName(QWidget* parent, const QString& filter, const QString& defaultSuffix) = 0;
    virtual QString openFileName(QWidget* parent, const QString& filter) = 0;
    // One entry of a list, the first preselected: its index, or -1 when
    // cancelled.
    virtual int pickFromList(QWidget* parent, const QString& title, const QString& text,
                             const QStringList& entries) = 0;
    // A text too long for a message box (a report of many lines), shown
    // read-only and scrollable below a line that says what it is, so it can
    // be read at leisure and copied.
    virtual void showReport(QWidget* parent, const QString& title, const QString& text, const QString& report) = 0;
    // The font chosen, as the design's font-name field holds it ("Courier_New
    // 10 italic bold"), starting from the current field; none when cancelled.
    virtual std::optional<QString> chooseFont(QWidget* parent, const QString& current) = 0;
};
