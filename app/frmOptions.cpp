#include "frmOptions.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "gui/TwipsLayout.h"
#include "gui/Dialogs.h"

frmOptions::frmOptions(ProgramSettings& settings, const QString& settingsFolder, Dialogs& dialogs,
                       QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint),
      settings_(settings),
      settingsFolder_(settingsFolder),
      dialogs_(dialogs) {
    setObjectName(QStringLiteral("frmOptions"));
    setWindowTitle(QStringLiteral("Options"));
    setFixedSize(twipsRect(0, 0, 4395, 3485).size());
    auto* pathFrame = new QGroupBox(QStringLiteral(" Path to Liberty Basic (liberty.exe) "), this);
    pathFrame->setObjectName(QStringLiteral("Frame1"));
    pathFrame->setGeometry(twipsRect(120, 120, 4145, 875));
    Text1_ = new QLineEdit(pathFrame);
    Text1_->setObjectName(QStringLiteral("Text1"));
    Text1_->setReadOnly(true);
    Text1_->setGeometry(twipsRect(120, 360, 3115, 285));
    Command1_ = new QPushButton(QStringLiteral("..."), pathFrame);
    Command1_->setObjectName(QStringLiteral("Command1"));
    Command1_->setGeometry(twipsRect(3360, 300, 615, 375));
    Command1_->setAutoDefault(false);
    auto* askFrame = new QGroupBox(this);
    askFrame->setObjectName(QStringLiteral("Frame2"));
    askFrame->setGeometry(twipsRect(120, 1080, 4145, 855));
    Check1_ = new QCheckBox(QStringLiteral("Ask to save work before exiting or opening new/existing file?"),
                            askFrame);
    Check1_->setObjectName(QStringLiteral("Check1"));
    Check1_->setGeometry(twipsRect(240, 240, 3375, 495));
    Check1_->setChecked(true);
    auto* keepFrame = new QGroupBox(this);
    keepFrame->setObjectName(QStringLiteral("Frame3"));
    keepFrame->setGeometry(twipsRect(120, 2020, 4145, 615));
    Check2_ = new QCheckBox(QStringLiteral("Keep code edited in the program when saving"), keepFrame);
    Check2_->setObjectName(QStringLiteral("Check2"));
    Check2_->setGeometry(twipsRect(240, 180, 3375, 285));
    Check2_->setChecked(true);
    auto* coloursFrame = new QGroupBox(this);
    coloursFrame->setObjectName(QStringLiteral("Frame4"));
    coloursFrame->setGeometry(twipsRect(120, 2720, 4145, 615));
    Check3_ = new QCheckBox(QStringLiteral("Apply the colours in the program"), coloursFrame);
    Check3_->setObjectName(QStringLiteral("Check3"));
    Check3_->setGeometry(twipsRect(240, 180, 3375, 285));
    fitCheckBoxTexts({pathFrame, askFrame, keepFrame, coloursFrame});
    connect(Command1_, &QPushButton::clicked, this, &frmOptions::chooseLibertyExe);
    load();
}

void frmOptions::fitCheckBoxTexts(const QList<QWidget*>& frames) {
    // The question is long: where the desktop's font needs more room than
    // the dialog's own width, the dialog grows rather than cut it.
    int needed = 0;
    for (QCheckBox* box : {Check1_, Check2_, Check3_})
        needed = std::max(needed, box->x() + box->sizeHint().width() + 16);
    const int growth = std::max(0, needed - frames.constFirst()->width());
    if (growth == 0) return;
    for (QCheckBox* box : {Check1_, Check2_, Check3_})
        box->resize(std::max(box->width(), box->sizeHint().width()), box->height());
    for (QWidget* frame : frames) frame->resize(frame->width() + growth, frame->height());
    Text1_->resize(Text1_->width() + growth, Text1_->height());
    Command1_->move(Command1_->x() + growth, Command1_->y());
    setFixedSize(width() + growth, height());
}

void frmOptions::load() {
    Check2_->setChecked(ProgramSettings::storedKeepEditedCode());
    Check3_->setChecked(ProgramSettings::storedApplyColours());
    if (!ProgramSettings::exists(settingsFolder_)) {
        Text1_->clear();
        Check1_->setChecked(true);
        return;
    }
    const ProgramSettings stored = ProgramSettings::read(settingsFolder_);
    Text1_->setText(stored.LibertyPath);
    Check1_->setChecked(stored.AskToSave == 1);
}

void frmOptions::chooseLibertyExe() {
    const QString path = dialogs_.openFileName(this, QStringLiteral("Liberty Basic (*.exe)"));
    if (path.isEmpty()) return;
    // Exactly "liberty.exe", in lower case, like the program's own file name.
    if (path.endsWith(QLatin1String("liberty.exe"), Qt::CaseSensitive)) {
        settings_.LibertyPath = path;
        Text1_->setText(path);
        return;
    }
    settings_.LibertyPath.clear();
    Text1_->clear();
    dialogs_.message(this, QStringLiteral("ZRN"), QStringLiteral("Selected file is not the LB executable."),
                     Dialogs::Icon::Exclamation);
}

void frmOptions::done(int result) {
    settings_.LibertyPath = Text1_->text();
    settings_.AskToSave = Check1_->isChecked() ? 1 : 0;
    settings_.KeepEditedCode = Check2_->isChecked();
    settings_.ApplyColours = Check3_->isChecked();
    const QString problem = settings_.write(settingsFolder_);
    if (!problem.isEmpty())
        dialogs_.message(this, QStringLiteral("ZRN"),
                         QStringLiteral("The settings could not be saved to \"%1\": %2\n"
                                        "They stay in force until the program ends.")
                             .arg(ProgramSettings::filePath(settingsFolder_), problem),
                         Dialogs::Icon::Exclamation);
    QDialog::done(result);
}
