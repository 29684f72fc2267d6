#pragma once

#include <QQueue>
#include <QStringList>

#include "gui/Dialogs.h"
#include "app/platform/Launcher.h"

// Dialogs that answer from a script and record every question, so tests
// never face a real modal box. An unplanned question is recorded and
// answered as if the user closed the box.
class ScriptedDialogs : public Dialogs {
public:
    struct Shown {
        QString kind;  // "message", "ask", "choose", "save", "open", "font", "pick", "report"
        QString title;
        QString text;
        Icon icon = Icon::None;
    };

    QList<Shown> shown;
    // The entries of every pick list, and the text of every report, shown.
    QList<QStringList> pickLists;
    QStringList reports;
    QQueue<QMessageBox::StandardButton> answers;
    // Planned choices, by their text without the "&".
    QQueue<QString> choices;
    QQueue<QString> saveNames;
    QQueue<QString> openNames;
    QQueue<std::optional<QString>> fonts;
    // Planned picks from a list, by the entry's text; an empty one cancels.
    QQueue<QString> picks;
    QStringList unplanned;

    void message(QWidget*, const QString& title, const QString& text, Icon icon) override;
    QMessageBox::StandardButton ask(QWidget*, const QString& title, const QString& text, Icon icon,
                                    QMessageBox::StandardButtons buttons) override;
    int choose(QWidget*, const QString& title, const QString& text, Icon icon, const QStringList& offered,
               int escapeChoice) override;
    QString saveFileName(QWidget*, const QString& filter, const QString& defaultSuffix) override;
    QString openFileName(QWidget*, const QString& filter) override;
    std::optional<QString> chooseFont(QWidget*, const QString& current) override;
    int pickFromList(QWidget*, const QString& title, const QString& text, const QStringList& entries) override;
    void showReport(QWidget*, const QString& title, const QString& text, const QString& report) override;

    // The texts of every box shown, in order.
    QStringList texts() const;
};

// Records what would have been started, and answers as planned.
class RecordingLauncher : public Launcher {
public:
    struct Started {
        QString program;
        QString argument;
    };
    QList<Started> started;
    QString failure;  // returned from every call when set

    QString startProgram(const QString& program, const QString& argument) override;
    QString openInTextEditor(const QString& path) override;
};
