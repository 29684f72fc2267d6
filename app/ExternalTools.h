#pragma once

#include <QPointer>
#include <QString>

#include "HelpWindow.h"
#include "OptionsDialog.h"

class MainWindow;

// The commands that hand the program to the outside world (Liberty BASIC, a
// text editor, the clipboard) and the Help menu's windows and the options
// dialog.
class ExternalTools {
public:
    explicit ExternalTools(MainWindow& main) : main_(main) {}

    void runInLibertyBasic();
    void openInTextEditor();
    void copyToClipboard();
    void showHelpContents();
    void showAbout();
    void showOptions();

    OptionsDialog* options() const { return options_; }
    HelpWindow* help() const { return help_; }

private:
    // The run-mode guard and a fresh generation; false when the command ends.
    bool prepareCode();
    // Writes the program to a scratch file beside the settings file; the path,
    // or empty after saying why it could not be written.
    QString writeScratchFile(const QString& name);
    void reportLaunchFailure(const QString& program, const QString& reason);

    MainWindow& main_;
    QPointer<OptionsDialog> options_;
    QPointer<HelpWindow> help_;
};
