#include "ScriptedDialogs.h"

void ScriptedDialogs::message(QWidget*, const QString& title, const QString& text, Icon icon) {
    shown.append({QStringLiteral("message"), title, text, icon});
}

QMessageBox::StandardButton ScriptedDialogs::ask(QWidget*, const QString& title, const QString& text, Icon icon,
                                                 QMessageBox::StandardButtons buttons) {
    shown.append({QStringLiteral("ask"), title, text, icon});
    if (answers.isEmpty()) {
        unplanned.append(text);
        return buttons.testFlag(QMessageBox::Cancel) ? QMessageBox::Cancel : QMessageBox::No;
    }
    return answers.dequeue();
}

int ScriptedDialogs::choose(QWidget*, const QString& title, const QString& text, Icon icon, const QStringList& offered,
                            int escapeChoice) {
    shown.append({QStringLiteral("choose"), title, text, icon});
    const QString planned = choices.isEmpty() ? QString() : choices.dequeue();
    for (qsizetype i = 0; i < offered.size(); ++i)
        if (QString(offered[i]).remove(QLatin1Char('&')) == planned) return static_cast<int>(i);
    unplanned.append(text);
    return escapeChoice;
}

QString ScriptedDialogs::saveFileName(QWidget*, const QString& filter, const QString&) {
    shown.append({QStringLiteral("save"), QString(), filter, Icon::None});
    if (saveNames.isEmpty()) {
        unplanned.append(QStringLiteral("save dialog"));
        return {};
    }
    return saveNames.dequeue();
}

QString ScriptedDialogs::openFileName(QWidget*, const QString& filter) {
    shown.append({QStringLiteral("open"), QString(), filter, Icon::None});
    if (openNames.isEmpty()) {
        unplanned.append(QStringLiteral("open dialog"));
        return {};
    }
    return openNames.dequeue();
}

std::optional<QString> ScriptedDialogs::chooseFont(QWidget*, const QString& current) {
    shown.append({QStringLiteral("font"), QString(), current, Icon::None});
    if (fonts.isEmpty()) {
        unplanned.append(QStringLiteral("font dialog"));
        return std::nullopt;
    }
    return fonts.dequeue();
}

int ScriptedDialogs::pickFromList(QWidget*, const QString& title, const QString& text, const QStringList& entries) {
    shown.append({QStringLiteral("pick"), title, text, Icon::None});
    pickLists.append(entries);
    if (picks.isEmpty()) {
        unplanned.append(text);
        return -1;
    }
    return static_cast<int>(entries.indexOf(picks.dequeue()));
}

void ScriptedDialogs::showReport(QWidget*, const QString& title, const QString& text, const QString& report) {
    shown.append({QStringLiteral("report"), title, text, Icon::None});
    reports.append(report);
}

QStringList ScriptedDialogs::texts() const {
    QStringList all;
    for (const auto& box : shown) all.append(box.text);
    return all;
}

QString RecordingLauncher::startProgram(const QString& program, const QString& argument) {
    started.append({program, argument});
    return failure;
}

QString RecordingLauncher::openInTextEditor(const QString& path) {
    started.append({QStringLiteral("text editor"), path});
    return failure;
}
