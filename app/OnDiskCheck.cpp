#include "OnDiskCheck.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QStringList>
#include <chrono>
#include <filesystem>

#include "DocumentCommands.h"
#include "designfile/FileIo.h"
#include "gui/Dialogs.h"

namespace {

// The buttons, the first (the default) the one that loses nothing.
enum Choice { Cancel, Overwrite, Reload };

}  // namespace

OnDiskCheck::Stamp OnDiskCheck::stampOf(const QString& path) {
    namespace fs = std::filesystem;
    const fs::path file(path.toStdString());
    std::error_code error;
    Stamp stamp;
    stamp.exists = fs::exists(file, error);
    if (!stamp.exists) return stamp;
    stamp.size = fs::file_size(file, error);
    stamp.modified = static_cast<std::int64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(fs::last_write_time(file, error).time_since_epoch())
            .count());
    // A file that cannot be read (or is no ordinary file) has no hash.
    const auto bytes = zrn::readFileBytes(file.string());
    if (bytes.ok)
        stamp.hash = QCryptographicHash::hash(QByteArray::fromStdString(bytes.bytes), QCryptographicHash::Sha256);
    return stamp;
}

bool OnDiskCheck::changedSince(const QString& path, const Stamp& seen) {
    const Stamp now = stampOf(path);
    return now.exists && now != seen;
}

void OnDiskCheck::remember(const QString& codePath, const QString& designPath) {
    codePath_ = codePath;
    designPath_ = designPath;
    code_ = stampOf(codePath);
    design_ = stampOf(designPath);
}

OnDiskCheck::Answer OnDiskCheck::beforeSave(QWidget* parent, Dialogs& dialogs, const QString& codePath,
                                            const QString& designPath, bool keepsEditedCode) const {
    if (codePath.isEmpty() || codePath != codePath_ || designPath != designPath_) return Answer::Save;
    QStringList changed;
    if (!keepsEditedCode && changedSince(codePath, code_)) changed.append(QFileInfo(codePath).fileName());
    if (changedSince(designPath, design_)) changed.append(QFileInfo(designPath).fileName());
    if (changed.isEmpty()) return Answer::Save;
    const QString files = changed.size() == 1 ? QStringLiteral("\"%1\" was").arg(changed.first())
                                              : QStringLiteral("\"%1\" and \"%2\" were").arg(changed[0], changed[1]);
    const QString question = QStringLiteral(
                                 "%1 changed on disk after this window opened or last saved the design, by another "
                                 "program or the designer in another window.\n\nOverwrite with this design (what was "
                                 "changed on disk is lost), reload the design from the disk (the changes made here are "
                                 "lost), or cancel the save?")
                                 .arg(files);
    const int answer =
        dialogs.choose(parent, DocumentCommands::kAppTitle, question, Dialogs::Icon::Exclamation,
                       {QStringLiteral("&Cancel"), QStringLiteral("&Overwrite"), QStringLiteral("&Reload")}, Cancel);
    switch (answer) {
        case Overwrite:
            return Answer::Save;
        case Reload:
            return Answer::Reload;
        default:
            return Answer::Cancel;
    }
}
