#include "ProgramSettings.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QSettings>

#include "text/Cp1252.h"

QString ProgramSettings::filePath(const QString& folder) {
    return QDir(folder).filePath(QStringLiteral("program.dat"));
}

bool ProgramSettings::exists(const QString& folder) { return QFile::exists(filePath(folder)); }

namespace {

const QString kKeepEditedCodeKey = QStringLiteral("Settings/KeepEditedCode");
const QString kApplyColoursKey = QStringLiteral("Settings/ApplyColours");

}  // namespace

bool ProgramSettings::storedKeepEditedCode() { return QSettings().value(kKeepEditedCodeKey, true).toBool(); }

bool ProgramSettings::storedApplyColours() { return QSettings().value(kApplyColoursKey, false).toBool(); }

ProgramSettings ProgramSettings::read(const QString& folder) {
    ProgramSettings settings;
    settings.keepEditedCode = storedKeepEditedCode();
    settings.applyColours = storedApplyColours();
    QFile file(filePath(folder));
    if (!file.exists()) return settings;
    settings.askToSave = 0;
    if (!file.open(QIODevice::ReadOnly)) return settings;
    const QString text = QString::fromStdString(zrn::cp1252ToUtf8(file.readAll().toStdString()));
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString& line : lines)
        if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
    settings.libertyPath = lines.value(0);
    bool whole = false;
    const int ask = lines.value(1).trimmed().toInt(&whole);
    if (whole && ask >= 0 && ask <= 255) settings.askToSave = ask;
    return settings;
}

QString ProgramSettings::write(const QString& folder) const {
    QSettings().setValue(kKeepEditedCodeKey, keepEditedCode);
    QSettings().setValue(kApplyColoursKey, applyColours);
    QDir().mkpath(folder);
    QSaveFile file(filePath(folder));
    const std::string text =
        zrn::utf8ToCp1252(libertyPath.toStdString()) + "\r\n " + std::to_string(askToSave) + " \r\n";
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size()) || !file.commit())
        return file.errorString();
    return {};
}
