#include "FileAssociation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>

namespace FileAssociation {

namespace {

QString dataHome() { return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation); }

const QString kDefaultsSection = QStringLiteral("[Default Applications]");

// A desktop entry's Exec value quotes the program and escapes what the
// quoting rules reserve.
QString quotedProgram(const QString& path) {
    QString quoted;
    for (const QChar c : path) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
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

// A mimeapps.list's text with desktopId first among the defaults for
// mimeType; every other line, section and application stays as it was.
QString withDefaultApplication(const QString& text, const QString& mimeType, const QString& desktopId) {
    QStringList lines = text.split(QLatin1Char('\n'));
    if (lines.last().isEmpty()) lines.removeLast();  // the last line's end, or an empty text
    const auto entryFor = [&](const QString& earlier) {
        QStringList applications;
        for (const QString& application : earlier.split(QLatin1Char(';')))
            if (!application.trimmed().isEmpty() && application.trimmed() != desktopId)
                applications << application.trimmed();
        applications.prepend(desktopId);
        return mimeType + QLatin1Char('=') + applications.join(QLatin1Char(';')) + QLatin1Char(';');
    };
    int sectionHeader = -1;
    bool inDefaults = false;
    bool entered = false;
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            inDefaults = line == kDefaultsSection;
            if (inDefaults && sectionHeader < 0) sectionHeader = i;
            continue;
        }
        const int equals = line.indexOf(QLatin1Char('='));
        if (inDefaults && equals > 0 && line.left(equals).trimmed() == mimeType) {
            lines[i] = entryFor(line.mid(equals + 1));
            entered = true;
        }
    }
    if (!entered && sectionHeader >= 0) {
        lines.insert(sectionHeader + 1, entryFor({}));
    } else if (!entered) {
        // A blank line sets the new section apart from the one before.
        if (!lines.isEmpty() && !lines.last().trimmed().isEmpty()) lines << QString();
        lines << kDefaultsSection << entryFor({});
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

QString makeDefaultApplication(const QString& mimeType, const QString& desktopId) {
    QFile list(defaultApplicationsPath());
    QString text;
    if (list.exists()) {
        if (!list.open(QIODevice::ReadOnly)) return QStringLiteral("%1: %2").arg(list.fileName(), list.errorString());
        text = QString::fromUtf8(list.readAll());
    }
    return writeText(list.fileName(), withDefaultApplication(text, mimeType, desktopId));
}

void refreshDatabase(const QString& tool, const QString& folder) {
    const QString program = QStandardPaths::findExecutable(tool);
    if (!program.isEmpty()) QProcess::startDetached(program, {folder});
}

}  // namespace

bool installedByPackage(const QString& desktopEntryName, const QString& mimePackageName) {
    for (const QString& folder : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {
        const QDir data(folder);
        if (data.exists(QStringLiteral("applications/") + desktopEntryName) &&
            data.exists(QStringLiteral("mime/packages/") + mimePackageName))
            return true;
    }
    return false;
}

QString mimeTypeName(const QString& typeName) { return QStringLiteral("application/x-") + typeName.toLower(); }

QString defaultApplicationsPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/mimeapps.list");
}

QString mimePackagePath(const QString& typeName) {
    return dataHome() + QStringLiteral("/mime/packages/") + typeName.toLower() + QStringLiteral(".xml");
}

QString desktopEntryPath(const QString& typeName) {
    return dataHome() + QStringLiteral("/applications/zrn-") + typeName.toLower() + QStringLiteral(".desktop");
}

QString registerFileType(const QString& extension, const QString& commandPath, const QString& typeName) {
    const QString mimeType = mimeTypeName(typeName);
    const QString mimeXml = QStringLiteral(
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
    if (problem.isEmpty()) problem = makeDefaultApplication(mimeType, QFileInfo(desktopEntryPath(typeName)).fileName());
    if (!problem.isEmpty()) return problem;
    refreshDatabase(QStringLiteral("update-mime-database"), dataHome() + QStringLiteral("/mime"));
    refreshDatabase(QStringLiteral("update-desktop-database"), dataHome() + QStringLiteral("/applications"));
    return {};
}

}  // namespace FileAssociation
