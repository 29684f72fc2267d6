#pragma once

#include <QDialog>
#include <QList>

#include "ProgramSettings.h"

class Dialogs;
class QCheckBox;
class QLineEdit;
class QPushButton;

// The options dialog: where liberty.exe is, whether to offer saving,
// whether Save keeps the code edited in an existing program and whether the
// program applies the window's colours. It has no OK
// or Cancel: closing it in any way (the close box, Escape, the
// window manager) stores what it shows, in the running settings and in
// "program.dat".
class OptionsDialog : public QDialog {
    Q_OBJECT
public:
    OptionsDialog(ProgramSettings& settings, const QString& settingsFolder, Dialogs& dialogs, QWidget* owner);

    QLineEdit* pathBox() const { return pathBox_; }
    QCheckBox* askBox() const { return askBox_; }
    QCheckBox* keepCodeBox() const { return keepCodeBox_; }
    QCheckBox* applyColoursBox() const { return applyColoursBox_; }
    QPushButton* chooseButton() const { return chooseButton_; }

    // Fills the dialog from the settings file, as every opening does.
    void load();
    void chooseLibertyExe();

    // Every way of closing ends here.
    void done(int result) override;

private:
    void fitCheckBoxTexts(const QList<QWidget*>& frames);

    ProgramSettings& settings_;
    QString settingsFolder_;
    Dialogs& dialogs_;
    QLineEdit* pathBox_;
    QPushButton* chooseButton_;
    QCheckBox* askBox_;
    QCheckBox* keepCodeBox_;
    QCheckBox* applyColoursBox_;
};
