#include "ImportedProgram.h"

#include <QFileInfo>
#include <QStringList>

#include "DocumentCommands.h"
#include "designfile/FileIo.h"
#include "gui/Dialogs.h"
#include "text/Cp1252.h"

namespace ImportedProgram {

namespace {

const QString kImportTitle = QStringLiteral("Import Program");

QString fileNameOf(const QString& path) { return QFileInfo(path).fileName(); }

// How the choice of window names one: "#main  Caption  (line 12)".
QString windowEntry(const zrn::ProgramWindow& window) {
    QString entry = QString::fromStdString(window.handle);
    if (!window.caption.empty()) entry += QStringLiteral("  ") + QString::fromStdString(window.caption);
    return entry + QStringLiteral("  (line %1)").arg(window.line);
}

}  // namespace

std::optional<size_t> chooseWindow(QWidget* parent, Dialogs& dialogs, const QString& path, const std::string& program,
                                   const QString& title, const QString& verb) {
    const auto windows = zrn::programWindows(program);
    if (windows.size() < 2) return 0;
    QStringList entries;
    for (const auto& window : windows) entries.append(windowEntry(window));
    const int picked = dialogs.pickFromList(parent, title,
                                            QStringLiteral("\"%1\" opens %2 windows. Choose the one to %3:")
                                                .arg(fileNameOf(path))
                                                .arg(windows.size())
                                                .arg(verb),
                                            entries);
    if (picked < 0) return std::nullopt;
    return static_cast<size_t>(picked);
}

std::optional<zrn::ProgramImport> read(QWidget* parent, Dialogs& dialogs, const QString& path,
                                       const zrn::Design& start) {
    const auto refuse = [&](const char* failure, const QString& why) {
        dialogs.message(parent, DocumentCommands::kAppTitle,
                        QStringLiteral("Could not %1 \"%2\": %3").arg(QLatin1String(failure), path, why),
                        Dialogs::Icon::Exclamation);
        return std::nullopt;
    };
    // A pipe, a device or a huge file is refused before it is read.
    const auto file = zrn::readFileBytes(path.toStdString());
    if (!file.ok) return refuse(file.refused ? "import" : "read", QString::fromStdString(file.error));
    const std::string program = zrn::cp1252ToUtf8(file.bytes);
    const auto window = chooseWindow(parent, dialogs, path, program, kImportTitle, QStringLiteral("import"));
    if (!window) return std::nullopt;
    auto imported = zrn::importProgram(program, *window, start);
    if (!imported.imported) return refuse("import", QString::fromStdString(imported.error));
    return imported;
}

void report(QWidget* parent, Dialogs& dialogs, const QString& path, const std::vector<zrn::ImportNote>& notes) {
    if (notes.empty()) return;
    QStringList lines;
    for (const auto& note : notes) lines.append(QString::fromStdString(zrn::importNoteText(note)));
    dialogs.showReport(parent, QStringLiteral("Import Report"),
                       QStringLiteral("\"%1\" was imported. What could not be taken over exactly, and what was "
                                      "done instead:")
                           .arg(fileNameOf(path)),
                       lines.join(QLatin1Char('\n')));
}

}  // namespace ImportedProgram
