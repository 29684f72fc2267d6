#include "DesktopLauncher.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace {

QString startDetached(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    qint64 pid = 0;
    if (process.startDetached(&pid)) return {};
    return process.errorString();
}

}  // namespace

QString DesktopLauncher::startProgram(const QString& program, const QString& argument) {
    const QFileInfo file(program);
    if (!file.exists()) return QStringLiteral("%1 does not exist.").arg(program);
    if (program.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive)) {
        const QString wine = QStandardPaths::findExecutable(QStringLiteral("wine"));
        if (wine.isEmpty()) return QStringLiteral("%1 is a Windows program and wine is not installed.").arg(program);
        return startDetached(wine, {program, argument});
    }
    if (!file.isExecutable()) return QStringLiteral("%1 is not a program.").arg(program);
    return startDetached(program, {argument});
}

QString DesktopLauncher::openInTextEditor(const QString& path) {
    // Plain-text editors of the common desktops, then the desktop's own
    // choice for the file.
    static const char* const editors[] = {"gnome-text-editor", "gedit",   "kate", "kwrite",
                                          "mousepad",          "pluma",   "xed",  "featherpad",
                                          "leafpad",           "xdg-open"};
    for (const char* editor : editors) {
        const QString found = QStandardPaths::findExecutable(QString::fromLatin1(editor));
        if (!found.isEmpty()) return startDetached(found, {path});
    }
    return QStringLiteral("No text editor was found on this desktop.");
}
