#include "FileAssociation.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>

namespace FileAssociation {

namespace {

QString dataHome() { return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation); }

// A desktop entry's Exec value quotes the program and escapes what the
// quoting rules reserve.
QString quotedProgram(const QString& path) {
    QString quoted;
    for (const QChar c : path) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') ||
            c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        quoted += c;
    }
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString writeText(const QString& path, const QString& text) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    const QByteArray bytes = text.toUtf8();
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return QStringLiteral("%1: %2").arg(path, file.errorString());
    return {};
}

void refreshDatabase(const QString& tool, const QString& folder) {
    const QString program = QStandardPaths::findExecutable(tool);
    if (!program.isEmpty()) QProcess::startDetached(program, {folder});
}

}  // namespace

QString mimeTypeName(const QString& typeName) {
    return QStringLiteral("application/x-") + typeName.toLower();
}

QString mimePackagePath(const QString& typeName) {
    return dataHome() + QStringLiteral("/mime/packages/") + typeName.toLower() + QStringLiteral(".xml");
}

QString desktopEntryPath(const QString& typeName) {
    return dataHome() + QStringLiteral("/applications/zrn-") + typeName.toLower() +
           QStringLiteral(".desktop");
}

QString registerFileType(const QString& extension, const QString& commandPath,
                         const QString& typeName) {
    const QString mimeType = mimeTypeName(typeName);
    const QString mimeXml =
        QStringLiteral(
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
            "  <mime-type type=\"%1\">\n"
            "    <comment>%2</comment>\n"
            "    <glob pattern=\"*.%3\"/>\n"
            "  </mime-type>\n"
            "</mime-info>\n")
            .arg(mimeType, typeName.toHtmlEscaped(), extension.toHtmlEscaped());
    const QString desktopEntry = QStringLiteral(
                                     "[Desktop Entry]\n"
                                     "Type=Application\n"
                                     "Name=%1\n"
                                     "Comment=Opens %1 design files\n"
                                     "Exec=%2 %f\n"
                                     "MimeType=%3;\n"
                                     "NoDisplay=true\n"
                                     "Terminal=false\n")
                                     .arg(typeName, quotedProgram(commandPath), mimeType);
    QString problem = writeText(mimePackagePath(typeName), mimeXml);
    if (problem.isEmpty()) problem = writeText(desktopEntryPath(typeName), desktopEntry);
    if (!problem.isEmpty()) return problem;
    refreshDatabase(QStringLiteral("update-mime-database"), dataHome() + QStringLiteral("/mime"));
    refreshDatabase(QStringLiteral("update-desktop-database"), dataHome() + QStringLiteral("/applications"));
    return {};
}

}  // namespace FileAssociation
