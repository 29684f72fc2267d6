#pragma once

#include <QPointer>
#include <QString>
#include <functional>
#include <optional>
#include <string>

#include "HelpWindow.h"
#include "OptionsDialog.h"

class DesignDocument;
class DocumentCommands;
class QWidget;
struct Platform;
struct ProgramSettings;

// The commands that hand the program to the outside world (Liberty BASIC, a
// text editor, the clipboard) and the Help menu's windows and the options
// dialog.
class ExternalTools {
public:
    // window is the parent of the dialogs and windows; settingsChanged runs
    // when the options dialog closes.
    ExternalTools(QWidget& window, const Platform& platform, const DesignDocument& document, DocumentCommands& files,
                  ProgramSettings& settings, std::function<void()> settingsChanged)
        : window_(window),
          platform_(platform),
          document_(document),
          files_(files),
          settings_(settings),
          settingsChanged_(std::move(settingsChanged)) {}

    void runInLibertyBasic();
    void openInTextEditor();
    void copyToClipboard();
    void showHelpContents();
    void showAbout();
    void showOptions();

    OptionsDialog* options() const { return options_; }
    HelpWindow* help() const { return help_; }

private:
    // The run-mode guard and a fresh generation; none when the command ends.
    std::optional<std::string> generatedProgram();
    // Writes the program to a scratch file beside the settings file; the path,
    // or empty after saying why it could not be written.
    QString writeScratchFile(const QString& name, const std::string& program);
    void reportLaunchFailure(const QString& program, const QString& reason);

    QWidget& window_;
    const Platform& platform_;
    const DesignDocument& document_;
    DocumentCommands& files_;
    ProgramSettings& settings_;
    std::function<void()> settingsChanged_;
    QPointer<OptionsDialog> options_;
    QPointer<HelpWindow> help_;
};
