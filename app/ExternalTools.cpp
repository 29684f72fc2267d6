#include "ExternalTools.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QSaveFile>

#include "HelpWindow.h"
#include "AboutDialog.h"
#include "MainWindow.h"
#include "DocumentCommands.h"
#include "OptionsDialog.h"
#include "designfile/SaveDesignFiles.h"
#include "gui/Dialogs.h"
#include "platform/Launcher.h"

bool ExternalTools::prepareCode() {
    if (main_.document().runMode()) {
        main_.platform().dialogs.message(&main_, DocumentCommands::kAppTitle, QStringLiteral("Form is in Run mode."),
                                         Dialogs::Icon::Exclamation);
        return false;
    }
    main_.files().generateCode();
    return !main_.files().program.isEmpty();
}

QString ExternalTools::writeScratchFile(const QString& name) {
    const QString folder = main_.platform().folders.files;
    const QString path = QDir(folder).filePath(name);
    QDir().mkpath(folder);
    QSaveFile file(path);
    const std::string bytes = zrn::fileBytesFor(main_.files().program.toStdString());
    if (file.open(QIODevice::WriteOnly) &&
        file.write(bytes.data(), static_cast<qint64>(bytes.size())) == static_cast<qint64>(bytes.size()) &&
        file.commit())
        return path;
    main_.platform().dialogs.message(&main_, DocumentCommands::kAppTitle,
                                     QStringLiteral("Could not write \"%1\": %2").arg(path, file.errorString()),
                                     Dialogs::Icon::Exclamation);
    return {};
}

void ExternalTools::reportLaunchFailure(const QString& program, const QString& reason) {
    if (reason.isEmpty()) return;
    main_.platform().dialogs.message(&main_, DocumentCommands::kAppTitle,
                                     QStringLiteral("Could not start %1: %2").arg(program, reason),
                                     Dialogs::Icon::Exclamation);
}

void ExternalTools::runInLibertyBasic() {
    if (!prepareCode()) return;
    const QString liberty = main_.settings.libertyPath;
    if (liberty.isEmpty()) {
        main_.platform().dialogs.message(&main_, QStringLiteral("ZRN"),
                                         QStringLiteral("Set path to Liberty Basic in menu Format > Options."),
                                         Dialogs::Icon::Exclamation);
        return;
    }
    const QString scratch = writeScratchFile(QStringLiteral("temp.bas"));
    if (scratch.isEmpty()) return;
    reportLaunchFailure(liberty, main_.platform().launcher.startProgram(liberty, scratch));
}

void ExternalTools::openInTextEditor() {
    if (!prepareCode()) return;
    const QString scratch = writeScratchFile(QStringLiteral("Untitled.bas"));
    if (scratch.isEmpty()) return;
    reportLaunchFailure(QStringLiteral("the text editor"), main_.platform().launcher.openInTextEditor(scratch));
}

void ExternalTools::copyToClipboard() {
    if (!prepareCode()) return;
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(main_.files().program);
}

void ExternalTools::showHelpContents() {
    const QString path = main_.platform().folders.helpFile();
    if (!QFile::exists(path)) {
        main_.platform().dialogs.message(&main_, QStringLiteral("Missing Help File..."),
                                         QStringLiteral("Unable to find Help Contents."),
                                         Dialogs::Icon::Information);
        return;
    }
    if (!help_) help_ = new HelpWindow(&main_);
    const QString problem = help_->showFile(path);
    if (!problem.isEmpty()) {
        main_.platform().dialogs.message(&main_, QString(), problem, Dialogs::Icon::None);
        return;
    }
    help_->show();
    help_->raise();
    help_->activateWindow();
}

void ExternalTools::showAbout() {
    AboutDialog about(main_.platform().folders, &main_);
    about.exec();
}

void ExternalTools::showOptions() {
    if (!options_) {
        options_ = new OptionsDialog(main_.settings, main_.platform().folders.files, main_.platform().dialogs, &main_);
        options_->setAttribute(Qt::WA_DeleteOnClose);
        QObject::connect(options_, &QDialog::finished, &main_, [main = &main_] { main->followSettings(); });
    }
    options_->show();
    options_->raise();
    options_->activateWindow();
}
