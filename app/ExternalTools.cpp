#include "ExternalTools.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QSaveFile>

#include "HelpWindow.h"
#include "frmAbout.h"
#include "DocumentCommands.h"
#include "frmOptions.h"
#include "designfile/SaveDesignFiles.h"
#include "document/DesignDocument.h"
#include "gui/Dialogs.h"
#include "platform/Launcher.h"
#include "platform/Platform.h"

bool ExternalTools::prepareCode() {
    if (document_.runMode()) {
        platform_.dialogs.message(&window_, DocumentCommands::kAppTitle, QStringLiteral("Form is in Run mode."),
                                         Dialogs::Icon::Exclamation);
        return false;
    }
    files_.GenerateCode();
    return !files_.GeneratedCode.isEmpty();
}

QString ExternalTools::writeScratchFile(const QString& name) {
    const QString folder = platform_.folders.files;
    const QString path = QDir(folder).filePath(name);
    QDir().mkpath(folder);
    QSaveFile file(path);
    const std::string bytes = zrn::fileBytesFor(files_.GeneratedCode.toStdString());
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
    if (!prepareCode()) return;
    const QString liberty = settings_.LibertyPath;
    if (liberty.isEmpty()) {
        platform_.dialogs.message(&window_, QStringLiteral("ZRN"),
                                         QStringLiteral("Set path to Liberty Basic in menu Format > Options."),
                                         Dialogs::Icon::Exclamation);
        return;
    }
    const QString scratch = writeScratchFile(QStringLiteral("temp.bas"));
    if (scratch.isEmpty()) return;
    reportLaunchFailure(liberty, platform_.launcher.startProgram(liberty, scratch));
}

void ExternalTools::openInTextEditor() {
    if (!prepareCode()) return;
    const QString scratch = writeScratchFile(QStringLiteral("Untitled.bas"));
    if (scratch.isEmpty()) return;
    reportLaunchFailure(QStringLiteral("the text editor"), platform_.launcher.openInTextEditor(scratch));
}

void ExternalTools::copyToClipboard() {
    if (!prepareCode()) return;
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(files_.GeneratedCode);
}

void ExternalTools::showHelpContents() {
    const QString path = platform_.folders.helpFile();
    if (!QFile::exists(path)) {
        platform_.dialogs.message(&window_, QStringLiteral("Missing Help File..."),
                                         QStringLiteral("Unable to find Help Contents."),
                                         Dialogs::Icon::Information);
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
    frmAbout about(platform_.folders, &window_);
    about.exec();
}

void ExternalTools::showOptions() {
    if (!options_) {
        options_ = new frmOptions(settings_, platform_.folders.files, platform_.dialogs, &window_);
        options_->setAttribute(Qt::WA_DeleteOnClose);
        QObject::connect(options_, &QDialog::finished, &window_, [this] { settingsChanged_(); });
    }
    options_->show();
    options_->raise();
    options_->activateWindow();
}
