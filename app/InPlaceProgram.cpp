#include "InPlaceProgram.h"

#include <QFileInfo>

#include "DocumentCommands.h"
#include "ImportedProgram.h"
#include "designfile/FileIo.h"
#include "gui/Dialogs.h"
#include "text/Cp1252.h"

namespace InPlaceProgram {

namespace {

QString fileNameOf(const QString& path) { return QFileInfo(path).fileName(); }

void say(QWidget* parent, Dialogs& dialogs, const QString& text, Dialogs::Icon icon) {
    dialogs.message(parent, DocumentCommands::kAppTitle, text, icon);
}

// Writes bytes over the file at path, atomically, after the checks every
// save makes; false after saying why.
bool write(QWidget* parent, Dialogs& dialogs, const QString& path, const std::string& bytes) {
    std::string why = zrn::whyFileCannotBeReplaced(path.toStdString());
    if (why.empty()) why = zrn::writeFileAtomically(path.toStdString(), bytes);
    if (why.empty()) return true;
    say(parent, dialogs, QStringLiteral("Could not save \"%1\": %2").arg(path, QString::fromStdString(why)),
        Dialogs::Icon::Critical);
    return false;
}

}  // namespace

std::optional<zrn::ProgramInPlace> open(QWidget* parent, Dialogs& dialogs, const QString& path,
                                        const zrn::Design& start) {
    // A pipe, a device or a huge file is refused before it is read.
    const auto file = zrn::readFileBytes(path.toStdString());
    if (!file.ok) {
        say(parent, dialogs,
            QStringLiteral("Could not %1 \"%2\": %3")
                .arg(QLatin1String(file.refused ? "open" : "read"), path, QString::fromStdString(file.error)),
            Dialogs::Icon::Exclamation);
        return std::nullopt;
    }
    const auto window = ImportedProgram::chooseWindow(parent, dialogs, path, zrn::cp1252ToUtf8(file.bytes),
                                                      QStringLiteral("Open"), QStringLiteral("open"));
    if (!window) return std::nullopt;
    std::string error;
    auto program = zrn::ProgramInPlace::open(file.bytes, *window, start, error);
    if (!program)
        say(parent, dialogs, QStringLiteral("Could not open \"%1\": %2").arg(path, QString::fromStdString(error)),
            Dialogs::Icon::Exclamation);
    return program;
}

SaveResult save(QWidget* parent, Dialogs& dialogs, const QString& path, zrn::ProgramInPlace& program,
                const zrn::Design& now, bool keepOriginal, QStringList& notes) {
    const auto onDisk = zrn::readFileBytes(path.toStdString());
    if (!onDisk.ok || onDisk.bytes != program.bytes()) {
        const auto answer = dialogs.ask(
            parent, DocumentCommands::kAppTitle,
            QStringLiteral("\"%1\" was changed on the disk since it was opened or saved here, so it was not "
                           "saved.\n\nReload it from the disk? The changes made here since are lost.")
                .arg(fileNameOf(path)),
            Dialogs::Icon::Exclamation, QMessageBox::Yes | QMessageBox::No);
        return answer == QMessageBox::Yes && onDisk.ok ? SaveResult::Reload : SaveResult::Failed;
    }
    const zrn::ProgramInPlace::Saving saving = program.save(now);
    if (!saving.error.empty()) {
        say(parent, dialogs,
            QStringLiteral("Could not save \"%1\": %2.").arg(fileNameOf(path), QString::fromStdString(saving.error)),
            Dialogs::Icon::Exclamation);
        return SaveResult::Failed;
    }
    if (keepOriginal && !write(parent, dialogs, path + QLatin1Char('~'), program.bytes())) return SaveResult::Failed;
    if (!write(parent, dialogs, path, saving.bytes)) return SaveResult::Failed;
    program.saved(saving.bytes, now);
    for (const auto& note : saving.notes) notes << QString::fromStdString(note);
    return SaveResult::Saved;
}

}  // namespace InPlaceProgram
