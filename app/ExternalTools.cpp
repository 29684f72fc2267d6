#include "ExternalTools.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QSaveFile>

#include "HelpWindow.h"
#include "AboutDialog.h"
#include "DocumentCommands.h"
#include "OptionsDialog.h"
#include "designfile/SaveDesignFiles.h"
#include "document/DesignDocument.h"
#include "gui/Dialogs.h"
#include "platform/Launcher.h"
#include "platform/Platform.h"

std::optional<std::string> ExternalTools::generatedProgram() {
    if (document_.runMode()) {
        platform_.dialogs.message(&window_, DocumentCommands::kAppTitle, QStringLiteral("Form is in Run mode."),
                                  Dialogs::Icon::Exclamation);
        return std::nullopt;
    }
    files_.finishCanvasEdit();
    std::string program = files_.generatedFiles().program;
    if (program.empty()) return std::nullopt;
    return program;
}

QString ExternalTools::writeScratchFile(const QString& name, const std::string& program) {
    const QString folder = platform_.folders.files;
    const QString path = QDir(folder).filePath(name);
    QDir().mkpath(folder);
    QSaveFile file(path);
    const std::string bytes = zrn::fileBytesFor(program);
    if (file.open(QIODevice::WriteOnly) &&
        file.write(bytes.data(), static_cast<qint64>(bytes.size())) == static_cast<qint64>(bytes.size()) &&
        file.commit())
        return path;
    platform_.dialogs.message(&window_, DocumentCommands::kAppTitle,
                              QStringLiteral("Could not write \"%1\": %2").arg(path, file.errorString()),
                              Dialogs::Icon::Exclamation);
    return {};
}

void ExternalTools::reportLaunchFailure(const QString& program, const QString& reason) {
    if (reason.isEmpty()) return;
    platform_.dialogs.message(&window_, DocumentCommands::kAppTitle,
                              QStringLiteral("Could not start %1: %2").arg(program, reason),
                              Dialogs::Icon::Exclamation);
}

void ExternalTools::runInLibertyBasic() {
    const auto program = generatedProgram();
    if (!program) return;
    const QString liberty = settings_.libertyPath;
    if (liberty.isEmpty()) {
        platform_.dialogs.message(&window_, QStringLiteral("ZRN"),
                                  QStringLiteral("Set path to Liberty Basic in menu Format > Options."),
                                  Dialogs::Icon::Exclamation);
        return;
    }
    const QString scratch = writeScratchFile(QStringLiteral("temp.bas"), *program);
    if (scratch.isEmpty()) return;
    reportLaunchFailure(liberty, platform_.launcher.startProgram(liberty, scratch));
}

void ExternalTools::openInTextEditor() {
    const auto program = generatedProgram();
    if (!program) return;
    const QString scratch = writeScratchFile(QStringLiteral("Untitled.bas"), *program);
    if (scratch.isEmpty()) return;
    reportLaunchFailure(QStringLiteral("the text editor"), platform_.launcher.openInTextEditor(scratch));
}

void ExternalTools::copyToClipboard() {
    const auto program = generatedProgram();
    if (!program) return;
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(QString::fromStdString(*program));
}

void ExternalTools::showHelpContents() {
    const QString path = platform_.folders.helpFile();
    if (!QFile::exists(path)) {
        platform_.dialogs.message(&window_, QStringLiteral("Missing Help File..."),
                                  QStringLiteral("Unable to find Help Contents."), Dialogs::Icon::Information);
        return;
    }
    if (!help_) help_ = new HelpWindow(&window_);
    const QString problem = help_->showFile(path);
    if (!problem.isEmpty()) {
        platform_.dialogs.message(&window_, QString(), problem, Dialogs::Icon::None);
        return;
    }
    help_->show();
    help_->raise();
    help_->activateWindow();
}

void ExternalTools::showAbout() {
    AboutDialog about(platform_.folders, &window_);
    about.exec();
}

void ExternalTools::showOptions() {
    if (!options_) {
        options_ = new OptionsDialog(settings_, platform_.folders.files, platform_.dialogs, &window_);
        options_->setAttribute(Qt::WA_DeleteOnClose);
        QObject::connect(options_, &QDialog::finished, &window_, [this] { settingsChanged_(); });
    }
    options_->show();
    options_->raise();
    options_->activateWindow();
}
