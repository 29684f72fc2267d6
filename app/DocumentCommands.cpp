#include "DocumentCommands.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QWidget>

#include "HandWrittenPrograms.h"
#include "ImportedProgram.h"
#include "InPlaceProgram.h"
#include "KeptCode.h"
#include "RecoveryKeeper.h"
#include "RecoveryOffer.h"
#include "canvas/DesignCanvas.h"
#include "codegen/DesignText.h"
#include "codegen/GeneralDate.h"
#include "codegen/GenerateCode.h"
#include "codegen/ProgramWarnings.h"
#include "designfile/DesignFileReader.h"
#include "designfile/SaveDesignFiles.h"
#include "document/DesignDocument.h"
#include "gui/Dialogs.h"
#include "merge/HandWrittenProgram.h"
#include "merge/ProgramToWrite.h"

namespace {

const QString kRunModeMessage = QStringLiteral("Form is in Run mode.");
const QString kSaveQuestion = QStringLiteral("Do you want to save your work first?");
const QString kUntitled = QStringLiteral("Untitled");

bool isProgramName(const QString& path) { return path.endsWith(QLatin1String(".bas"), Qt::CaseInsensitive); }

// A fresh canvas; the window type, the shared colours and the bitmap paths
// belong to the program and carry over from the design before.
zrn::Design freshDesign(const zrn::Design& before) {
    zrn::Design fresh = before;
    fresh.resetCanvas();
    return fresh;
}

}  // namespace

DocumentCommands::DocumentCommands(QWidget& window, DesignDocument& document, DesignCanvas& canvas,
                                   const Platform& platform, ProgramSettings& settings, RecoveryTiming recoveryTiming)
    : QObject(&window),
      window_(window),
      document_(document),
      canvas_(canvas),
      platform_(platform),
      settings_(settings) {
    recovery_ = new RecoveryKeeper(
        RecoveryStore::defaultFolder(), document_.design(),
        [this] {
            RecoveryCopy copy{fileName_,
                              programPath_,
                              designPath_,
                              QDateTime::currentDateTime(),
                              QString::fromStdString(zrn::designFileText(document_.design())),
                              std::nullopt};
            if (inPlace_)
                copy.inPlace =
                    RecoveryCopy::InPlace{qint64(inPlace_->window()), QByteArray::fromStdString(inPlace_->bytes()),
                                          QString::fromStdString(zrn::designFileText(inPlace_->design()))};
            return copy;
        },
        recoveryTiming, this);
    connect(recovery_, &RecoveryKeeper::writeFailed, this, [this](const QString& reason) {
        const QString failure = QStringLiteral("Could not write the recovery copy: %1").arg(reason);
        emit statusMessage(failure);
        // Every try says it in the status bar; a box says it once, so the
        // checks of a folder that stays unwritable do not stop the work.
        if (recoveryFailureShown_) return;
        recoveryFailureShown_ = true;
        platform_.dialogs.message(&window_, kAppTitle,
                                  failure + QStringLiteral(".\n\nUntil it can be written, changes that are not "
                                                           "saved are lost if ZRN ends unexpectedly."),
                                  Dialogs::Icon::Exclamation);
    });
}

DocumentCommands::~DocumentCommands() = default;

void DocumentCommands::startUp(const QString& commandLine) {
    setFileName(kUntitled);
    document_.load(freshDesign(document_.design()));
    recovery_->store().claimLeftovers();
    if (recoverLeftDesign())
        emit statusMessage(withWaitingCopies(
            commandLine.isEmpty()
                ? QStringLiteral("The design was recovered: save it to keep it.")
                : QStringLiteral("The design was recovered, so \"%1\" was not opened.").arg(commandLine)));
    else if (!commandLine.isEmpty() && isProgramName(commandLine))
        openProgram(commandLine);
    else if (!commandLine.isEmpty() && !startNewDesignFile(commandLine))
        readDesign(commandLine);
    recovery_->start();
}

bool DocumentCommands::startNewDesignFile(const QString& path) {
    // As text editors do: a file that does not exist yet is made by the
    // first Save. A dangling link or a missing folder is no such file.
    const QFileInfo file(path);
    if (file.exists() || file.isSymLink() || !file.dir().exists()) return false;
    designPath_ = file.absoluteFilePath();
    programPath_ = QString::fromStdString(zrn::codePathFor(designPath_.toStdString()));
    setFileName(file.fileName());
    emit statusMessage(QStringLiteral("\"%1\" does not exist yet: Save makes it.").arg(file.fileName()));
    return true;
}

bool DocumentCommands::recoverLeftDesign() {
    const auto copy = offerRecovery(&window_, platform_.dialogs, recovery_->store());
    if (!copy) return false;
    inPlace_.reset();
    zrn::Design recovered = freshDesign(document_.design());
    zrn::readDesignText(copy->designText.toStdString(), recovered);
    const bool inPlace = copy->inPlace && resumeInPlace(*copy->inPlace, recovered);
    document_.load(std::move(recovered));
    recovery_->markRecovered();
    // Modified until saved: Save writes where the design would have gone.
    document_.undoStack().resetClean();
    programPath_ = copy->savePath;
    designPath_ = inPlace ? QString() : copy->designPath;
    // The original the session kept at its first save stays the original.
    originalKept_ = inPlace && QFileInfo::exists(programPath_ + QLatin1Char('~'));
    setFileName(copy->fileName);
    return true;
}

// The program the recovered design was edited in, as the session that
// ended had it: Save writes into it, unless it changed on the disk since.
bool DocumentCommands::resumeInPlace(const RecoveryCopy::InPlace& copied, const zrn::Design& recovered) {
    zrn::Design base = recovered;
    zrn::readDesignText(copied.baseDesignText.toStdString(), base);
    std::string error = "the window is not one of the program's";
    if (copied.window >= 0)
        inPlace_ = zrn::ProgramInPlace::resume(copied.programBytes.toStdString(), size_t(copied.window), base, error);
    if (inPlace_) return true;
    // Saved as a design, never into the program, which stays as it is.
    platform_.dialogs.message(&window_, kAppTitle,
                              QStringLiteral("The recovered design cannot be saved into its program again: %1. Save "
                                             "it as a new design.")
                                  .arg(QString::fromStdString(error)),
                              Dialogs::Icon::Exclamation);
    return false;
}

void DocumentCommands::offerWaitingCopy() {
    if (recoverLeftDesign())
        emit statusMessage(withWaitingCopies(QStringLiteral("The design was recovered: save it to keep it.")));
}

QString DocumentCommands::withWaitingCopies(const QString& said) const {
    const qsizetype waiting = recovery_->store().claimed().size();
    if (waiting == 0) return said;
    return said +
           (waiting == 1
                ? QStringLiteral(" Another recovery copy waits: it is offered after Save or New.")
                : QStringLiteral(" %1 more recovery copies wait: the next is offered after Save or New.").arg(waiting));
}

void DocumentCommands::setFileName(const QString& name) {
    fileName_ = name;
    emit fileNameChanged(name);
}

void DocumentCommands::readDesign(const QString& path) {
    zrn::Design read = freshDesign(document_.design());
    const auto result = zrn::readDesignFile(path.toStdString(), read);
    const bool readWell = result.status == zrn::DesignReadResult::Status::Read;
    if (result.status == zrn::DesignReadResult::Status::NotDesign)
        platform_.dialogs.message(&window_, kAppTitle,
                                  QStringLiteral("\"%1\" %2.").arg(path, QString::fromStdString(result.error)),
                                  Dialogs::Icon::Exclamation);
    else if (!readWell)
        platform_.dialogs.message(
            &window_, kAppTitle,
            QStringLiteral("Could not read \"%1\": %2").arg(path, QString::fromStdString(result.error)),
            Dialogs::Icon::Exclamation);
    document_.load(std::move(read));
    // A file that could not be read is never saved over: the design stays
    // Untitled and Save asks where to go.
    if (!readWell) return;
    // Save writes the design back into this very file (whose name's case may
    // differ from ".zrn") and the code beside it under the same name.
    designPath_ = path;
    programPath_ = QString::fromStdString(zrn::codePathFor(path.toStdString()));
    setFileName(QFileInfo(path).fileName());
    onDisk_.remember(programPath_, designPath_);
    document_.rememberNames(designPath_);
    emit designFileUsed(path);
    if (!result.notes.empty()) {
        QStringList notes;
        for (const auto& note : result.notes) notes << QString::fromStdString(note);
        platform_.dialogs.showReport(
            &window_, kAppTitle, QStringLiteral("\"%1\" held what a design cannot; it was read this way:").arg(path),
            notes.join(u'\n'));
    }
}

zrn::GeneratedOutput DocumentCommands::generatedFiles() const {
    return zrn::generateCode(document_.design(), zrn::currentGeneralDateText(), settings_.colourLines());
}

void DocumentCommands::finishCanvasEdit() {
    // A caption being typed on the canvas is part of what is saved.
    canvas_.commitCaptionEdit();
    canvas_.showHandles(false);
}

bool DocumentCommands::trySave() {
    if (inPlace_) return saveInPlace();
    if (!filesMayBeOverwritten()) return false;
    // Asks for the file the first time, and whenever it is a program written by hand.
    const auto codeFile = HandWrittenPrograms::codeFileToSave(&window_, platform_.dialogs, programPath_);
    if (!codeFile) return false;
    if (codeFile->path != programPath_) {
        programPath_ = codeFile->path;
        designPath_ = QString::fromStdString(zrn::designPathFor(programPath_.toStdString()));
    }
    const zrn::GeneratedOutput generated = generatedFiles();
    const std::string programBytes = zrn::fileBytesFor(generated.program);
    std::optional<KeptCode::Program> program = programFor(*codeFile, designPath_, programBytes);
    return program && writeFiles(programPath_, designPath_, *program, generated.designText);
}

bool DocumentCommands::trySaveAs() {
    const auto codeFile = HandWrittenPrograms::codeFileToSave(&window_, platform_.dialogs, QString());
    if (!codeFile) return false;
    const QString newDesignPath = QString::fromStdString(zrn::designPathFor(codeFile->path.toStdString()));
    switch (onDisk_.beforeSave(&window_, platform_.dialogs, codeFile->path, newDesignPath, settings_.keepEditedCode)) {
        case OnDiskCheck::Answer::Save:
            break;
        case OnDiskCheck::Answer::Reload:
            replaceByFile(newDesignPath);
            return false;
        case OnDiskCheck::Answer::Cancel:
            return false;
    }
    const zrn::GeneratedOutput generated = generatedFiles();
    const std::string programBytes = zrn::fileBytesFor(generated.program);
    std::optional<KeptCode::Program> program;
    if (settings_.keepEditedCode && !programPath_.isEmpty() && codeFile->path != programPath_)
        program = programCarriedOver(programBytes);
    else
        program = programFor(*codeFile, newDesignPath, programBytes);
    if (!program || !writeFiles(codeFile->path, newDesignPath, *program, generated.designText)) return false;
    programPath_ = codeFile->path;
    designPath_ = newDesignPath;
    // A design of its own now; the program it was opened from stays as saved.
    inPlace_.reset();
    return true;
}

std::optional<KeptCode::Program> DocumentCommands::programFor(const HandWrittenPrograms::CodeFile& codeFile,
                                                              const QString& designFile, const std::string& generated) {
    KeptCode::Program program = KeptCode::generatedOnly(generated);
    if (!settings_.keepEditedCode) return program;
    return KeptCode::programToSave(&window_, platform_.dialogs, codeFile.path, designFile, program.bytes,
                                   freshDesign(document_.design()), codeFile.replaceConfirmed,
                                   document_.nameChangesFor(designFile));
}

KeptCode::Program DocumentCommands::programCarriedOver(const std::string& generated) {
    // The program under the old name stays as it is; the new one starts
    // from it, with the code the user edited there kept.
    auto plan = zrn::programToWrite(programPath_.toStdString(), designPath_.toStdString(), generated,
                                    freshDesign(document_.design()), document_.nameChangesFor(designPath_));
    using Outcome = zrn::ProgramToWrite::Outcome;
    if (plan.outcome == Outcome::Merged || plan.outcome == Outcome::Generated)
        return KeptCode::programOf(std::move(plan));
    emit statusMessage(QStringLiteral("The code in %1 was not carried over: %2.")
                           .arg(QFileInfo(programPath_).fileName(), QString::fromStdString(plan.reason)));
    return KeptCode::generatedOnly(generated);
}

bool DocumentCommands::writeFiles(const QString& codePath, const QString& designFile, const KeptCode::Program& program,
                                  const std::string& designText) {
    const auto saved =
        zrn::saveDesignFiles(codePath.toStdString(), program.bytes, designFile.toStdString(), designText);
    if (!saved.ok) {
        platform_.dialogs.message(
            &window_, kAppTitle,
            QStringLiteral("Could not save \"%1\": %2")
                .arg(QString::fromStdString(saved.failedPath), QString::fromStdString(saved.error)),
            Dialogs::Icon::Critical);
        return false;
    }
    // The title names the design, as after Open.
    setFileName(QFileInfo(designFile.isEmpty() ? codePath : designFile).fileName());
    onDisk_.remember(codePath, designFile);
    emit designFileUsed(designFile);
    document_.markSaved();
    document_.rememberNames(designFile);
    recovery_->markSaved();
    QStringList said;
    if (program.merged)
        said << QStringLiteral("The code edited in %1 was kept.").arg(QFileInfo(codePath).fileName()) +
                    restoredSectionsText(program.restoredLabels);
    for (const auto& warning : zrn::programWarnings(document_.design())) said << QString::fromStdString(warning);
    if (!said.isEmpty()) emit statusMessage(said.join(u' '));
    KeptCode::reportConflicts(&window_, platform_.dialogs, codePath, program.conflicts);
    KeptCode::reportKeptCode(&window_, platform_.dialogs, codePath, program.keptCodeNotes);
    return true;
}

QString DocumentCommands::restoredSectionsText(const std::vector<std::string>& labels) {
    if (labels.empty()) return {};
    QStringList named;
    for (const auto& label : labels) named << QStringLiteral("[%1]").arg(QString::fromStdString(label));
    return QStringLiteral(
               " The program branches to %1, which it no longer defined: the designer's %2 added back "
               "at its end.")
        .arg(named.join(QStringLiteral(", ")),
             labels.size() == 1 ? QStringLiteral("section was") : QStringLiteral("sections were"));
}

bool DocumentCommands::filesMayBeOverwritten() {
    switch (onDisk_.beforeSave(&window_, platform_.dialogs, programPath_, designPath_, settings_.keepEditedCode)) {
        case OnDiskCheck::Answer::Save:
            return true;
        case OnDiskCheck::Answer::Reload: {
            const QString design = designPath_;  // replaceByFile clears it
            replaceByFile(design);
            if (!programPath_.isEmpty())
                emit statusMessage(
                    QStringLiteral("\"%1\" was reloaded from the disk.").arg(QFileInfo(design).fileName()));
            return false;
        }
        case OnDiskCheck::Answer::Cancel:
            break;
    }
    return false;
}

bool DocumentCommands::refuseInRunMode() {
    if (!document_.runMode()) return false;
    platform_.dialogs.message(&window_, kAppTitle, kRunModeMessage, Dialogs::Icon::Exclamation);
    return true;
}

bool DocumentCommands::offerToSave() {
    // Nothing to lose: no question.
    if (settings_.askToSave != 1 || !document_.isModified()) return true;
    const auto answer = platform_.dialogs.ask(&window_, kAppTitle, kSaveQuestion, Dialogs::Icon::Exclamation,
                                              QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    if (answer == QMessageBox::No) return true;
    if (answer != QMessageBox::Yes) return false;
    finishCanvasEdit();
    return trySave();
}

void DocumentCommands::newDesign() {
    if (refuseInRunMode() || !offerToSave()) return;
    programPath_.clear();
    designPath_.clear();
    inPlace_.reset();
    setFileName(kUntitled);
    // Exactly as a fresh start: nothing of the design before carries over.
    document_.load(zrn::Design{});
    recovery_->markSaved();
    offerWaitingCopy();
}

void DocumentCommands::openDesign() {
    if (refuseInRunMode() || !offerToSave()) return;
    const QString path =
        platform_.dialogs.openFileName(&window_, QStringLiteral("ZRN Files (*.zrn);;BAS Files (*.bas)"));
    if (path.isEmpty()) return;
    if (isProgramName(path))
        openProgram(path);
    else
        replaceByFile(path);
}

void DocumentCommands::importProgram() {
    if (refuseInRunMode() || !offerToSave()) return;
    const QString path = platform_.dialogs.openFileName(&window_, QStringLiteral("BAS Files (*.bas);;All Files (*)"));
    if (path.isEmpty()) return;
    auto imported = ImportedProgram::read(&window_, platform_.dialogs, path, freshDesign(document_.design()));
    if (!imported) return;
    programPath_.clear();
    designPath_.clear();
    inPlace_.reset();
    setFileName(kUntitled);
    // The earlier design has gone; the imported one is in no file yet, so
    // the recovery copy keeps it from the first check on.
    recovery_->markSaved();
    document_.load(std::move(imported->design));
    // Modified until saved, so New, Open and Exit offer to save it.
    document_.undoStack().resetClean();
    emit statusMessage(QStringLiteral("\"%1\" was imported.").arg(QFileInfo(path).fileName()));
    ImportedProgram::report(&window_, platform_.dialogs, path, imported->notes);
}

void DocumentCommands::openDesignFile(const QString& path) {
    if (refuseInRunMode() || !offerToSave()) return;
    if (isProgramName(path))
        openProgram(path);
    else
        replaceByFile(path);
}

void DocumentCommands::openProgram(const QString& path) {
    // The designer's own program opens its design, as the design file does.
    const QString design = QString::fromStdString(zrn::designPathFor(path.toStdString()));
    if (!zrn::isHandWrittenProgramFile(path.toStdString()) && QFileInfo(design).isFile()) {
        replaceByFile(design);
        return;
    }
    openInPlace(path);
}

void DocumentCommands::openInPlace(const QString& path) {
    auto program = InPlaceProgram::open(&window_, platform_.dialogs, path, freshDesign(document_.design()));
    // A program that cannot be opened leaves the design as it was.
    if (!program) return;
    programPath_ = path;
    designPath_.clear();
    inPlace_ = std::move(program);
    originalKept_ = false;
    document_.load(inPlace_->design());
    setFileName(QStringLiteral("%1 %2").arg(QFileInfo(path).fileName(), QString::fromStdString(inPlace_->handle())));
    recovery_->markSaved();
    emit designFileUsed(path);
    emit statusMessage(
        QStringLiteral("\"%1\" is open in place: Save changes only what you change.").arg(QFileInfo(path).fileName()));
}

std::optional<zrn::ProgramInPlace::Shown> DocumentCommands::inPlaceProgram(const zrn::Design& design) const {
    if (!inPlace_) return std::nullopt;
    return inPlace_->shown(design);
}

bool DocumentCommands::saveInPlace() {
    QStringList notes;
    const QString path = programPath_;
    switch (
        InPlaceProgram::save(&window_, platform_.dialogs, path, *inPlace_, document_.design(), !originalKept_, notes)) {
        case InPlaceProgram::SaveResult::Saved:
            break;
        case InPlaceProgram::SaveResult::Reload:
            openInPlace(path);
            return false;
        case InPlaceProgram::SaveResult::Failed:
            return false;
    }
    originalKept_ = true;
    document_.markSaved();
    recovery_->markSaved();
    emit designFileUsed(path);
    emit statusMessage(notes.isEmpty() ? QStringLiteral("\"%1\" was saved.").arg(QFileInfo(path).fileName())
                                       : notes.join(QStringLiteral("; ")));
    return true;
}

void DocumentCommands::replaceByFile(const QString& path) {
    // The earlier design is gone whether or not the new one can be read.
    programPath_.clear();
    designPath_.clear();
    inPlace_.reset();
    setFileName(kUntitled);
    readDesign(path);
    recovery_->markSaved();
}

void DocumentCommands::saveDesign() {
    if (refuseInRunMode()) return;
    finishCanvasEdit();
    if (trySave()) offerWaitingCopy();
}

void DocumentCommands::saveDesignAs() {
    if (refuseInRunMode()) return;
    finishCanvasEdit();
    if (trySaveAs()) offerWaitingCopy();
}

void DocumentCommands::finish() { recovery_->finish(); }
