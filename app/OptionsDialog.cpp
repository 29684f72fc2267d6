#include "OptionsDialog.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "gui/TwipsLayout.h"
#include "gui/Dialogs.h"

OptionsDialog::OptionsDialog(ProgramSettings& settings, const QString& settingsFolder, Dialogs& dialogs, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      settings_(settings),
      settingsFolder_(settingsFolder),
      dialogs_(dialogs) {
    // The object names ("frmOptions", ...) are the first version's form and widget
    // names, which the tests and the stored settings find these widgets by.
    setObjectName(QStringLiteral("frmOptions"));
    setWindowTitle(QStringLiteral("Options"));
    setFixedSize(twipsRect(0, 0, 4395, 3485).size());
    auto* pathFrame = new QGroupBox(QStringLiteral(" Path to Liberty Basic (liberty.exe) "), this);
    pathFrame->setObjectName(QStringLiteral("Frame1"));
    pathFrame->setGeometry(twipsRect(120, 120, 4145, 875));
    pathBox_ = new QLineEdit(pathFrame);
    pathBox_->setObjectName(QStringLiteral("Text1"));
    pathBox_->setReadOnly(true);
    pathBox_->setGeometry(twipsRect(120, 360, 3115, 285));
    chooseButton_ = new QPushButton(QStringLiteral("..."), pathFrame);
    chooseButton_->setObjectName(QStringLiteral("Command1"));
    chooseButton_->setGeometry(twipsRect(3360, 300, 615, 375));
    chooseButton_->setAutoDefault(false);
    auto* askFrame = new QGroupBox(this);
    askFrame->setObjectName(QStringLiteral("Frame2"));
    askFrame->setGeometry(twipsRect(120, 1080, 4145, 855));
    askBox_ = new QCheckBox(QStringLiteral("Ask to save work before exiting or opening new/existing file?"), askFrame);
    askBox_->setObjectName(QStringLiteral("Check1"));
    askBox_->setGeometry(twipsRect(240, 240, 3375, 495));
    askBox_->setChecked(true);
    auto* keepFrame = new QGroupBox(this);
    keepFrame->setObjectName(QStringLiteral("Frame3"));
    keepFrame->setGeometry(twipsRect(120, 2020, 4145, 615));
    keepCodeBox_ = new QCheckBox(QStringLiteral("Keep code edited in the program when saving"), keepFrame);
    keepCodeBox_->setObjectName(QStringLiteral("Check2"));
    keepCodeBox_->setGeometry(twipsRect(240, 180, 3375, 285));
    keepCodeBox_->setChecked(true);
    auto* coloursFrame = new QGroupBox(this);
    coloursFrame->setObjectName(QStringLiteral("Frame4"));
    coloursFrame->setGeometry(twipsRect(120, 2720, 4145, 615));
    applyColoursBox_ = new QCheckBox(QStringLiteral("Apply the colours in the program"), coloursFrame);
    applyColoursBox_->setObjectName(QStringLiteral("Check3"));
    applyColoursBox_->setGeometry(twipsRect(240, 180, 3375, 285));
    fitCheckBoxTexts({pathFrame, askFrame, keepFrame, coloursFrame});
    connect(chooseButton_, &QPushButton::clicked, this, &OptionsDialog::chooseLibertyExe);
    load();
}

void OptionsDialog::fitCheckBoxTexts(const QList<QWidget*>& frames) {
    // The question is long: where the desktop's font needs more room than
    // the dialog's own width, the dialog grows rather than cut it.
    int needed = 0;
    for (QCheckBox* box : {askBox_, keepCodeBox_, applyColoursBox_})
        needed = std::max(needed, box->x() + box->sizeHint().width() + 16);
    const int growth = std::max(0, needed - frames.constFirst()->width());
    if (growth == 0) return;
    for (QCheckBox* box : {askBox_, keepCodeBox_, applyColoursBox_})
        box->resize(std::max(box->width(), box->sizeHint().width()), box->height());
    for (QWidget* frame : frames) frame->resize(frame->width() + growth, frame->height());
    pathBox_->resize(pathBox_->width() + growth, pathBox_->height());
    chooseButton_->move(chooseButton_->x() + growth, chooseButton_->y());
    setFixedSize(width() + growth, height());
}

void OptionsDialog::load() {
    keepCodeBox_->setChecked(ProgramSettings::storedKeepEditedCode());
    applyColoursBox_->setChecked(ProgramSettings::storedApplyColours());
    if (!ProgramSettings::exists(settingsFolder_)) {
        pathBox_->clear();
        askBox_->setChecked(true);
        return;
    }
    const ProgramSettings stored = ProgramSettings::read(settingsFolder_);
    pathBox_->setText(stored.libertyPath);
    askBox_->setChecked(stored.askToSave == 1);
}

void OptionsDialog::chooseLibertyExe() {
    const QString path = dialogs_.openFileName(this, QStringLiteral("Liberty Basic (*.exe)"));
    if (path.isEmpty()) return;
    // Exactly "liberty.exe", in lower case, like the program's own file name.
    if (path.endsWith(QLatin1String("liberty.exe"), Qt::CaseSensitive)) {
        settings_.libertyPath = path;
        pathBox_->setText(path);
        return;
    }
    settings_.libertyPath.clear();
    pathBox_->clear();
    dialogs_.message(this, QStringLiteral("ZRN"), QStringLiteral("Selected file is not the LB executable."),
                     Dialogs::Icon::Exclamation);
}

void OptionsDialog::done(int result) {
    settings_.libertyPath = pathBox_->text();
    settings_.askToSave = askBox_->isChecked() ? 1 : 0;
    settings_.keepEditedCode = keepCodeBox_->isChecked();
    settings_.applyColours = applyColoursBox_->isChecked();
    const QString problem = settings_.write(settingsFolder_);
    if (!problem.isEmpty())
        dialogs_.message(this, QStringLiteral("ZRN"),
                         QStringLiteral("The settings could not be saved to \"%1\": %2\n"
                                        "They stay in force until the program ends.")
                             .arg(ProgramSettings::filePath(settingsFolder_), problem),
                         Dialogs::Icon::Exclamation);
    QDialog::done(result);
}
