#include "frmMain.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMdiArea>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

#include "ExternalTools.h"
#include "FileAssociation.h"
#include "MainActions.h"
#include "canvas/DesignerSubWindow.h"
#include "canvas/frmDesigner.h"
#include "menus/MenuEditorDialog.h"
#include "codegen/GeneralDate.h"
#include "codegen/GenerateCode.h"
#include "designfile/DesignFileReader.h"
#include "designfile/SaveDesignFiles.h"
#include "panel/PanelLayout.h"
#include "panel/PropertyPanel.h"
#include "panel/Toolbox.h"
#include "platform/Dialogs.h"

namespace {

const QString kRunModeMessage = QStringLiteral("Form is in Run mode.");
const QString kSaveQuestion = QStringLiteral("Do you want to save your work first?");

struct PlacementKey {
    const char* key;
    float fallback;
};
constexpr PlacementKey kPlacement[] = {
    {"Settings/MainLeft", 1000}, {"Settings/MainTop", 1000},
    {"Settings/MainWidth", 6500}, {"Settings/MainHeight", 6500}};

}  // namespace

frmMain::frmMain(const Platform& platform, QWidget* parent)
    : QMainWindow(parent), platform_(platform) {
    buildWindow();
}

frmMain::~frmMain() = default;

void frmMain::buildWindow() {
    setObjectName(QStringLiteral("frmMain"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/zrn.svg")));
    actions_ = new MainActions(this);
    session_.bindStates(actions_->mnuFormatSnap, actions_->mnuFormatLock, actions_->runForm);

    auto* central = new QWidget(this);
    auto* layout = new QHBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The left strip scrolls when the window is too low to show all of it.
    auto* stripArea = new QScrollArea(central);
    stripArea->setFrameShape(QFrame::NoFrame);
    stripArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* strip = new QWidget(stripArea);
    strip->setObjectName(QStringLiteral("Toolbar1"));
    toolbox_ = new Toolbox(session_, strip);
    toolbox_->move(twipsRect(120, 0, 0, 0).topLeft());
    panel_ = new PropertyPanel(session_, platform_.dialogs, strip);
    panel_->move(twipsRect(120, 2770, 0, 0).topLeft());
    strip->setFixedSize((kStripBoxWidthTwips + 210) / zrn::kTwipsPerPixel, panel_->geometry().bottom() + 4);
    stripArea->setWidget(strip);
    stripArea->setFixedWidth(strip->width() + stripArea->verticalScrollBar()->sizeHint().width());
    layout->addWidget(stripArea);

    mdiArea_ = new QMdiArea(central);
    mdiArea_->setObjectName(QStringLiteral("MDIArea"));
    mdiArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdiArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    designer_ = new frmDesigner(session_);
    designerFrame_ = new DesignerSubWindow(designer_, session_);
    mdiArea_->addSubWindow(designerFrame_);
    layout->addWidget(mdiArea_, 1);
    setCentralWidget(central);

    toolbox_->setCanvas(designer_);
    panel_->setCanvas(designer_);
    designer_->setPanel(panel_);
    designer_->setToolboxReset([this] { toolbox_->resetLooks(); });
    toolbox_->setMenuEditors([this] { openMenuEditor(MenuEditorFlavour::menuBar(
                                          [this](zrn::Design& design) { showMenuPreview(design); })); },
                             [this] { openMenuEditor(MenuEditorFlavour::popupMenu()); });
    connect(designerFrame_, &DesignerSubWindow::sizeShown, panel_, &PropertyPanel::showCanvasSize);

    auto* status = new QStatusBar(this);
    status->setObjectName(QStringLiteral("sbStatusBar"));
    status->setSizeGripEnabled(true);
    status->addWidget(new QLabel(status), 1);
    statusDate_ = new QLabel(status);
    statusTime_ = new QLabel(status);
    status->addPermanentWidget(statusDate_);
    status->addPermanentWidget(statusTime_);
    setStatusBar(status);
    session_.reportRefusal = [status](const QString& message) { status->showMessage(message, 5000); };
    auto* clock = new QTimer(this);
    auto tick = [this] {
        const QDateTime now = QDateTime::currentDateTime();
        statusDate_->setText(QLocale().toString(now.date(), QLocale::ShortFormat));
        statusTime_->setText(QLocale().toString(now.time(), QLocale::ShortFormat));
    };
    connect(clock, &QTimer::timeout, this, tick);
    tick();
    clock->start(1000);

    const MainActions& a = *actions_;
    connect(a.mnuFileNew, &QAction::triggered, this, &frmMain::newDesign);
    connect(a.mnuFileOpen, &QAction::triggered, this, &frmMain::openDesign);
    connect(a.mnuFileSave, &QAction::triggered, this, &frmMain::saveDesign);
    connect(a.mnuFileDelete, &QAction::triggered, this, &frmMain::deleteControl);
    connect(a.mnuFileExit, &QAction::triggered, this, &QWidget::close);
    connect(a.mnuFormatSnap, &QAction::triggered, this, &frmMain::toggleSnap);
    connect(a.mnuFormatLock, &QAction::triggered, this, &frmMain::toggleLock);
    connect(a.runForm, &QAction::triggered, this, &frmMain::enterRunMode);
    connect(a.stopForm, &QAction::triggered, this, &frmMain::leaveRunMode);
    tools_ = std::make_unique<ExternalTools>(*this);
    ExternalTools* tools = tools_.get();
    connect(a.runInLibertyBasic, &QAction::triggered, this, [tools] { tools->runInLibertyBasic(); });
    connect(a.openInNotePad, &QAction::triggered, this, [tools] { tools->openInTextEditor(); });
    connect(a.copyToClipboard, &QAction::triggered, this, [tools] { tools->copyToClipboard(); });
    connect(a.mnuHelpContents, &QAction::triggered, this, [tools] { tools->showHelpContents(); });
    connect(a.mnuHelpAbout, &QAction::triggered, this, [tools] { tools->showAbout(); });
    connect(a.mnuFormatOptions, &QAction::triggered, this, [tools] { tools->showOptions(); });
    connect(a.disarmTool, &QAction::triggered, this, &frmMain::disarmTool);
    // Text fields take Shift+Del as Cut; here it is always Delete Control.
    qApp->installEventFilter(this);

    setGeometry(twipsRect(165, 555, 5880, 7770));
}

void frmMain::startUp(const QString& commandLine) {
    restorePlacement();
    const QString folder = platform_.programFolder;
    if (!ProgramSettings::exists(folder))
        FileAssociation::registerFileType(QStringLiteral("zrn"),
                                          QDir(folder).filePath(QStringLiteral("ZRN")),
                                          QStringLiteral("Brolan"));
    settings = ProgramSettings::read(folder);
    panel_->fillLists();
    setFileName(QStringLiteral("Untitled"));
    reloadCanvas();
    if (commandLine.isEmpty()) return;

    readDesign(commandLine);
    designer_->DrawGrid();
}

void frmMain::restorePlacement() {
    QSettings store;
    float values[4];
    const QRect layout = geometry();
    const float current[4] = {static_cast<float>(layout.x() * zrn::kTwipsPerPixel),
                              static_cast<float>(layout.y() * zrn::kTwipsPerPixel),
                              static_cast<float>(layout.width() * zrn::kTwipsPerPixel),
                              static_cast<float>(layout.height() * zrn::kTwipsPerPixel)};
    for (int i = 0; i < 4; ++i) {
        bool isNumber = false;
        const QString text = store.value(QLatin1String(kPlacement[i].key),
                                         QString::number(kPlacement[i].fallback)).toString();
        const float value = text.toFloat(&isNumber);
        values[i] = isNumber ? value : current[i];
    }
    move(static_cast<int>(values[0]) / zrn::kTwipsPerPixel, static_cast<int>(values[1]) / zrn::kTwipsPerPixel);
    resize(static_cast<int>(values[2]) / zrn::kTwipsPerPixel, static_cast<int>(values[3]) / zrn::kTwipsPerPixel);
}

void frmMain::savePlacement() {
    if (isMinimized()) return;
    QSettings store;
    const QPoint place = pos();
    const float values[4] = {static_cast<float>(place.x() * zrn::kTwipsPerPixel),
                             static_cast<float>(place.y() * zrn::kTwipsPerPixel),
                             static_cast<float>(width() * zrn::kTwipsPerPixel),
                             static_cast<float>(height() * zrn::kTwipsPerPixel)};
    for (int i = 0; i < 4; ++i) store.setValue(QLatin1String(kPlacement[i].key), QString::number(values[i]));
}

void frmMain::setFileName(const QString& name) {
    m_sFileName = name;
    // Qt takes "[*]" in a caption for the modified marker and shows "[*][*]"
    // as "[*]", so a file name keeps its own.
    QString shown = name;
    shown.replace(QLatin1String("[*]"), QLatin1String("[*][*]"));
    setWindowTitle(kCaptionPrefix + shown);
}

void frmMain::reloadCanvas() {
    session_.design.resetCanvas();
    designer_->load();
}

void frmMain::readDesign(const QString& path) {
    const auto result = zrn::readDesignFile(path.toStdString(), session_.design);
    const bool read = result.status == zrn::DesignReadResult::Status::Read;
    if (!read)
        platform_.dialogs.message(this, kAppTitle,
                                  QStringLiteral("Could not read \"%1\": %2")
                                      .arg(path, QString::fromStdString(result.error)),
                                  Dialogs::Icon::Exclamation);
    designer_->load();
    // A file that could not be read is never saved over: the design stays
    // Untitled and Save asks where to go.
    if (!read) return;
    // Save writes the design back into this very file (whose name's case may
    // differ from ".zrn") and the code beside it under the same name.
    designPath_ = path;
    SavePath = QString::fromStdString(zrn::codePathFor(path.toStdString()));
    setFileName(QFileInfo(path).fileName());
}

void frmMain::showMenuPreview(const zrn::Design& design) {
    if (design.hasMenuBar())
        designer_->showMenu();
    else
        designer_->removeMenu();
}

void frmMain::openMenuEditor(MenuEditorFlavour flavour) {
    MenuEditorDialog editor(std::move(flavour), session_, platform_.dialogs, this);
    editor.exec();
}

void frmMain::GenerateCode() {
    designer_->ShowHandles(false);
    const auto output = zrn::GenerateCode(session_.design, zrn::currentGeneralDateText());
    GeneratedCode = QString::fromStdString(output.GeneratedCode);
    DesignText = QString::fromStdString(output.DesignText);
}

bool frmMain::SaveDesign() {
    if (SavePath.isEmpty()) {
        QString chosen = platform_.dialogs.saveFileName(this, QStringLiteral("BAS Files (*.bas)"),
                                                        QStringLiteral("bas"));
        if (chosen.isEmpty()) return false;
        // The design file's name comes from the code file's: it must end in ".bas".
        if (!chosen.endsWith(QLatin1String(".bas"), Qt::CaseInsensitive)) chosen += QStringLiteral(".bas");
        SavePath = chosen;
        designPath_ = QString::fromStdString(zrn::designPathFor(chosen.toStdString()));
    }
    const auto saved = zrn::saveDesignFiles(SavePath.toStdString(), designPath_.toStdString(),
                                            {GeneratedCode.toStdString(), DesignText.toStdString()});
    if (!saved.ok) {
        platform_.dialogs.message(this, kAppTitle,
                                  QStringLiteral("Could not save \"%1\": %2")
                                      .arg(QString::fromStdString(saved.failedPath),
                                           QString::fromStdString(saved.error)),
                                  Dialogs::Icon::Critical);
        return false;
    }
    setFileName(QFileInfo(SavePath).fileName());
    return true;
}

bool frmMain::refuseInRunMode() {
    if (!session_.runMode()) return false;
    platform_.dialogs.message(this, kAppTitle, kRunModeMessage, Dialogs::Icon::Exclamation);
    return true;
}

bool frmMain::offerToSave() {
    if (settings.AskToSave != 1) return true;
    const auto answer = platform_.dialogs.ask(this, kAppTitle, kSaveQuestion, Dialogs::Icon::Exclamation,
                                              QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    if (answer == QMessageBox::No) return true;
    if (answer != QMessageBox::Yes) return false;
    GenerateCode();
    return SaveDesign();
}

void frmMain::newDesign() {
    if (refuseInRunMode() || !offerToSave()) return;
    SavePath.clear();
    setFileName(QStringLiteral("Untitled"));
    reloadCanvas();
}

void frmMain::openDesign() {
    if (refuseInRunMode() || !offerToSave()) return;
    const QString path = platform_.dialogs.openFileName(this, QStringLiteral("ZRN Files (*.zrn)"));
    if (path.isEmpty()) return;
    // The earlier design is gone whether or not the new one can be read.
    SavePath.clear();
    setFileName(QStringLiteral("Untitled"));
    session_.design.resetCanvas();
    readDesign(path);
    designer_->DrawGrid();
}

void frmMain::saveDesign() {
    if (refuseInRunMode()) return;
    GenerateCode();
    SaveDesign();
}

void frmMain::deleteControl() {
    if (refuseInRunMode()) return;
    if (panel_->shownName() == QLatin1String("Main Form") || !session_.selectedControl()) return;
    designer_->deleteControl(*session_.SelectedControl, false);
}

void frmMain::enterRunMode() {
    designer_->setCrosshair(false);
    actions_->runForm->setEnabled(false);
    designer_->ShowHandles(false);
    designer_->eraseGrid();
}

void frmMain::leaveRunMode() {
    if (actions_->runForm->isEnabled()) return;
    actions_->runForm->setEnabled(true);
    designer_->DrawGrid();
}

void frmMain::toggleSnap() {
    // The action has already flipped its check mark; run mode flips it back.
    if (refuseInRunMode()) actions_->mnuFormatSnap->setChecked(!actions_->mnuFormatSnap->isChecked());
}

void frmMain::toggleLock() {
    if (refuseInRunMode()) {
        actions_->mnuFormatLock->setChecked(!actions_->mnuFormatLock->isChecked());
        return;
    }
    designer_->ShowHandles(false);
}

void frmMain::disarmTool() {
    if (!designer_->toolArmed()) return;
    session_.currentControlFlg = QStringLiteral("none");
    designer_->setCrosshair(false);
    toolbox_->resetLooks();
}

QMenu* frmMain::createPopupMenu() {
    QMenu* menu = QMainWindow::createPopupMenu();
    if (menu) menu->removeAction(actions_->toolBar->toggleViewAction());
    if (menu && menu->isEmpty()) {
        delete menu;
        return nullptr;
    }
    return menu;
}

bool frmMain::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ShortcutOverride) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const auto modifiers = key->modifiers() & ~Qt::KeypadModifier;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (key->key() != Qt::Key_Delete || modifiers != Qt::ShiftModifier || !widget ||
        widget->window() != this)
        return false;
    // Left unaccepted, the override lets the shortcut fire.
    event->ignore();
    return true;
}

bool frmMain::ShutDown() {
    // Asked first: Cancel, or a save that does not happen, keeps the program
    // open with nothing else changed.
    if (!offerToSave()) return false;
    savePlacement();
    const QDir folder(platform_.programFolder);
    for (const char* scratch : {"Untitled.bas", "temp.bas"}) {
        const QString path = folder.filePath(QLatin1String(scratch));
        if (QFile::exists(path)) QFile::remove(path);
    }
    return true;
}

void frmMain::closeEvent(QCloseEvent* event) {
    if (ShutDown())
        event->accept();
    else
        event->ignore();
}
