#include "KeptCode.h"

#include <QFileInfo>
#include <QStringList>

#include "DocumentCommands.h"
#include "gui/Dialogs.h"
#include "merge/ConflictReport.h"

namespace KeptCode {

Program programOf(zrn::ProgramToWrite&& plan) {
    return Program{std::move(plan.program), plan.outcome == zrn::ProgramToWrite::Outcome::Merged,
                   std::move(plan.conflicts), std::move(plan.keptCodeNotes), std::move(plan.restoredLabels)};
}

Program generatedOnly(std::string bytes) { return Program{std::move(bytes), false, {}, {}, {}}; }

std::optional<Program> programToSave(QWidget* parent, Dialogs& dialogs, const QString& codePath,
                                     const QString& designPath, const std::string& newProgram,
                                     const zrn::Design& readOnto, bool replaceConfirmed,
                                     const zrn::NameChanges& changes) {
    using Outcome = zrn::ProgramToWrite::Outcome;
    auto plan = zrn::programToWrite(codePath.toStdString(), designPath.toStdString(), newProgram, readOnto, changes);
    const QString reason = QString::fromStdString(plan.reason);
    switch (plan.outcome) {
        case Outcome::Generated:
        case Outcome::Merged:
            return programOf(std::move(plan));
        case Outcome::NoDesignBeside: {
            if (replaceConfirmed) return generatedOnly(newProgram);
            const QString question =
                QStringLiteral(
                    "\"%1\" exists, and %2, so the code edited in it cannot be told from generated "
                    "code.\n\nReplace it with the generated program?")
                    .arg(QFileInfo(codePath).fileName(), reason);
            const int answer = dialogs.choose(parent, DocumentCommands::kAppTitle, question, Dialogs::Icon::Exclamation,
                                              {QStringLiteral("&Replace"), QStringLiteral("&Cancel")}, 1);
            if (answer != 0) return std::nullopt;
            return generatedOnly(newProgram);
        }
        case Outcome::HandWritten:
            // Written by hand since Save chose the file: still never replaced.
            dialogs.message(parent, DocumentCommands::kAppTitle,
                            QStringLiteral("\"%1\" %2.").arg(QFileInfo(codePath).fileName(), reason),
                            Dialogs::Icon::Exclamation);
            return std::nullopt;
        case Outcome::Failed:
            break;
    }
    dialogs.message(parent, DocumentCommands::kAppTitle,
                    QStringLiteral("Could not save \"%1\": %2").arg(codePath, reason), Dialogs::Icon::Critical);
    return std::nullopt;
}

void reportKeptCode(QWidget* parent, Dialogs& dialogs, const QString& codePath, const std::vector<std::string>& notes) {
    if (notes.empty()) return;
    QStringList lines;
    for (const auto& note : notes) lines.append(QString::fromStdString(note));
    dialogs.showReport(
        parent, DocumentCommands::kAppTitle,
        QStringLiteral("Controls were deleted whose code was edited in \"%1\":").arg(QFileInfo(codePath).fileName()),
        lines.join(QLatin1Char('\n')));
}

void reportConflicts(QWidget* parent, Dialogs& dialogs, const QString& codePath,
                     const std::vector<zrn::MergeConflict>& conflicts) {
    if (conflicts.empty()) return;
    QStringList lines;
    for (const auto& line : zrn::conflictReportLines(conflicts)) lines.append(QString::fromStdString(line));
    // Every place, every line: the report scrolls rather than leave any out.
    dialogs.showReport(parent, DocumentCommands::kAppTitle,
                       QStringLiteral("The code edited in \"%1\" was kept. Where it and the design changed the "
                                      "same lines:")
                           .arg(QFileInfo(codePath).fileName()),
                       lines.join(QLatin1Char('\n')));
}

}  // namespace KeptCode
