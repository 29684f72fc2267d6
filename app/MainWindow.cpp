#include "MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QLocale>
#include <QMdiArea>
#include <QMenu>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>

#include "AlignActions.h"
#include "OrderActions.h"
#include "CanvasCommands.h"
#include "ClipboardCommands.h"
#include "DocumentCommands.h"
#include "ExternalTools.h"
#include "FileAssociation.h"
#include "FileDrops.h"
#include "RecentFiles.h"
#include "MainActions.h"
#include "ProgramIcon.h"
#include "WindowPlacement.h"
#include "canvas/DesignerSubWindow.h"
#include "canvas/DesignCanvas.h"
#include "codeview/CodeDock.h"
#include "preview/WindowPreview.h"
#include "menus/MenuEditorDialog.h"
#include "gui/TwipsLayout.h"
#include "panel/PropertyPanel.h"
#include "panel/Toolbox.h"

MainWindow::MainWindow(const Platform& platform, RecoveryTiming recoveryTiming, QWidget* parent)
    : QMainWindow(parent), platform_(platform) {
    buildWindow(recoveryTiming);
}

MainWindow::~MainWindow() = default;

void MainWindow::buildWindow(RecoveryTiming recoveryTiming) {
    // The object names ("frmMain", ...) are the first version's form and widget
    // names, which the tests and the stored settings find these widgets by.
    setObjectName(QStringLiteral("frmMain"));
    ProgramIcon::setAfterFirstPaint(*this);
    actions_ = new MainActions(this, document_.undoStack());

    auto* central = new QWidget(this);
    auto* layout = new QHBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(buildLeftStrip(central));
    layout->addWidget(buildCanvasArea(central), 1);
    setCentralWidget(central);

    toolbox_->setMenuEditors([this] { openMenuEditor(MenuEditorFlavour::menuBar()); },
                             [this] { openMenuEditor(MenuEditorFlavour::popupMenu()); });
    connect(designerFrame_, &DesignerSubWindow::sizeShown, panel_, &PropertyPanel::showCanvasSize);
    files_ = new DocumentCommands(*this, document_, *designer_, platform_, settings, recoveryTiming);
    align_ = new AlignActions(this, actions_->formatMenu, document_, *designer_);
    order_ = new OrderActions(this, actions_->formatMenu, document_, *designer_);
    clipboard_ = new ClipboardCommands(
        document_, *designer_, [this] { return files_->refuseInRunMode(); }, this);
    connect(files_, &DocumentCommands::fileNameChanged, this, &MainWindow::showFileName);
    // The title's marker follows the history: undoing back to the saved
    // design clears it.
    connect(&document_.undoStack(), &QUndoStack::cleanChanged, this, [this](bool clean) { setWindowModified(!clean); });
    connect(&document_, &DesignDocument::modesChanged, this, &MainWindow::showModes);
    buildStatusBar();
    connectActions();
    buildCodeAndFiles();
    canvasCommands_ = new CanvasCommands(
        *actions_, *align_, *order_, {document_, *designer_, *panel_, *toolbox_, *codeDock_},
        [this] { return files_->refuseInRunMode(); }, [this](MenuEditorFlavour flavour) { openMenuEditor(flavour); },
        this);
    // Text fields take Shift+Del as Cut; here it is always Delete Control.
    qApp->installEventFilter(this);

    setGeometry(twipsRect(165, 555, 5880, 7770));
}

// The toolbox and the property panel, one above the other.
QWidget* MainWindow::buildLeftStrip(QWidget* central) {
    // The left strip scrolls when the window is too low to show all of it.
    stripArea_ = new QScrollArea(central);
    QScrollArea* stripArea = stripArea_;
    stripArea->setFrameShape(QFrame::NoFrame);
    stripArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab goes through the tools and fields it holds, never stops at the area.
    stripArea->setFocusPolicy(Qt::NoFocus);
    auto* strip = new QWidget(stripArea);
    strip->setObjectName(QStringLiteral("Toolbar1"));
    // The toolbox on top, the property panel in all the height below it.
    auto* column = new QVBoxLayout(strip);
    const QRect margins = twipsRect(120, 0, 90, 60);
    column->setContentsMargins(margins.left(), 0, margins.width(), margins.height());
    column->setSpacing(twipsRect(0, 0, 0, 25).height());
    toolbox_ = new Toolbox(document_, strip);
    panel_ = new PropertyPanel(document_, platform_.dialogs, strip);
    column->addWidget(toolbox_);
    column->addWidget(panel_, 1);
    stripArea->setWidget(strip);
    stripArea->setWidgetResizable(true);
    stripArea->setFixedWidth((kStripBoxWidthTwips + 210) / zrn::kTwipsPerPixel +
                             stripArea->verticalScrollBar()->sizeHint().width());
    return stripArea;
}

QWidget* MainWindow::buildCanvasArea(QWidget* central) {
    mdiArea_ = new QMdiArea(central);
    mdiArea_->setObjectName(QStringLiteral("MDIArea"));
    mdiArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdiArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    designer_ = new DesignCanvas(document_);
    designerFrame_ = new DesignerSubWindow(designer_, document_);
    mdiArea_->addSubWindow(designerFrame_);
    return mdiArea_;
}

void MainWindow::buildStatusBar() {
    auto* status = new QStatusBar(this);
    status->setObjectName(QStringLiteral("sbStatusBar"));
    status->setSizeGripEnabled(true);
    status->addWidget(new QLabel(status), 1);
    statusDate_ = new QLabel(status);
    statusTime_ = new QLabel(status);
    status->addPermanentWidget(statusDate_);
    status->addPermanentWidget(statusTime_);
    setStatusBar(status);
    connect(&document_, &DesignDocument::characterRefused, status,
            [status](const QString& message) { status->showMessage(message, 5000); });
    connect(files_, &DocumentCommands::statusMessage, status,
            [status](const QString& message) { status->showMessage(message, 10000); });
    connect(clipboard_, &ClipboardCommands::statusMessage, status,
            [status](const QString& message) { status->showMessage(message, 10000); });
    auto* clock = new QTimer(this);
    auto tick = [this] {
        const QDateTime now = QDateTime::currentDateTime();
        statusDate_->setText(QLocale().toString(now.date(), QLocale::ShortFormat));
        statusTime_->setText(QLocale().toString(now.time(), QLocale::ShortFormat));
    };
    connect(clock, &QTimer::timeout, this, tick);
    tick();
    clock->start(1000);
}

void MainWindow::connectActions() {
    const MainActions& a = *actions_;
    DocumentCommands* files = files_;
    connect(a.fileNew, &QAction::triggered, files, &DocumentCommands::newDesign);
    connect(a.fileOpen, &QAction::triggered, files, &DocumentCommands::openDesign);
    connect(a.fileImport, &QAction::triggered, files, &DocumentCommands::importProgram);
    connect(a.fileSave, &QAction::triggered, files, &DocumentCommands::saveDesign);
    connect(a.fileSaveAs, &QAction::triggered, files, &DocumentCommands::saveDesignAs);
    connect(a.fileDelete, &QAction::triggered, this, &MainWindow::deleteControl);
    connect(a.fileExit, &QAction::triggered, this, &QWidget::close);
    connect(a.formatSnap, &QAction::toggled, this, &MainWindow::toggleSnap);
    connect(a.formatLock, &QAction::toggled, this, &MainWindow::toggleLock);
    connect(a.runForm, &QAction::triggered, this, &MainWindow::enterRunMode);
    connect(a.stopForm, &QAction::triggered, this, &MainWindow::leaveRunMode);
    connect(a.disarmTool, &QAction::triggered, this, &MainWindow::disarmTool);
    ClipboardCommands* clipboard = clipboard_;
    connect(a.editCut, &QAction::triggered, clipboard, &ClipboardCommands::cut);
    connect(a.editCopy, &QAction::triggered, clipboard, &ClipboardCommands::copy);
    connect(a.editPaste, &QAction::triggered, clipboard, &ClipboardCommands::paste);
    connect(a.editDuplicate, &QAction::triggered, clipboard, &ClipboardCommands::duplicate);
    connect(a.editSelectAll, &QAction::triggered, clipboard, &ClipboardCommands::selectAll);
    tools_ =
        std::make_unique<ExternalTools>(*this, platform_, document_, *files_, settings, [this] { followSettings(); });
    ExternalTools* tools = tools_.get();
    connect(a.runInLibertyBasic, &QAction::triggered, this, [tools] { tools->runInLibertyBasic(); });
    connect(a.openInNotePad, &QAction::triggered, this, [tools] { tools->openInTextEditor(); });
    connect(a.copyToClipboard, &QAction::triggered, this, [tools] { tools->copyToClipboard(); });
    connect(a.helpContents, &QAction::triggered, this, [tools] { tools->showHelpContents(); });
    connect(a.helpAbout, &QAction::triggered, this, [tools] { tools->showAbout(); });
    connect(a.formatOptions, &QAction::triggered, this, [tools] { tools->showOptions(); });
}

void MainWindow::buildCodeAndFiles() {
    codeDock_ = new CodeDock(document_, this);
    addDockWidget(Qt::RightDockWidgetArea, codeDock_);
    codeDock_->hide();
    codeDock_->showBy(actions_->viewCode);
    codeDock_->setProgramSource([files = files_](const zrn::Design& design) -> std::optional<CodeDock::ShownProgram> {
        auto shown = files->inPlaceProgram(design);
        if (!shown) return std::nullopt;
        return CodeDock::ShownProgram{std::move(shown->text), std::move(shown->map)};
    });
    connect(actions_->formatPreview, &QAction::triggered, this,
            [this] { WindowPreview::open(document_.design(), settings.applyColours, this); });
    recent_ = new RecentFiles(actions_->fileMenu, actions_->fileMenuEnd, this);
    connect(files_, &DocumentCommands::designFileUsed, recent_, &RecentFiles::add);
    connect(recent_, &RecentFiles::openRequested, files_, &DocumentCommands::openDesignFile);
    new FileDrops(*this, *files_, *designer_, document_, platform_.dialogs);
}

void MainWindow::startUp(const QString& commandLine) {
    WindowPlacement::restore(*this, WindowPlacement::onScreen(roomySize(), screen()->availableGeometry()));
    if (!WindowPlacement::restoreDocks(*this)) codeDock_->widenOnFirstShow();
    const ProgramFolders& folders = platform_.folders;
    // An installation registers design files itself; the designer's own
    // registration stands in only where that is missing.
    if (!ProgramSettings::exists(folders.files) &&
        !FileAssociation::installedByPackage(QStringLiteral("zrn.desktop"), QStringLiteral("zrn.xml")))
        FileAssociation::registerFileType(QStringLiteral("zrn"), QDir(folders.program).filePath(QStringLiteral("ZRN")),
                                          QStringLiteral("Brolan"));
    settings = ProgramSettings::read(folders.files);
    followSettings();
    panel_->fillLists();
    files_->startUp(commandLine);
}

void MainWindow::followSettings() { codeDock_->setColourLines(settings.colourLines()); }

QSize MainWindow::roomySize() const {
    // Room for the whole strip and the start-up design beside it.
    const QSize strip = stripArea_->widget()->sizeHint();
    const zrn::Design& design = document_.design();
    const int gap = 2 * mdiArea_->frameWidth() + 8;
    const QSize canvas(shownPixels(design.width) + gap, shownPixels(design.height) + gap);
    const QSize chrome = sizeHint() - centralWidget()->sizeHint();
    return QSize(stripArea_->width() + canvas.width(), std::max(strip.height(), canvas.height())) +
           QSize(std::max(chrome.width(), 0), std::max(chrome.height(), 0));
}

void MainWindow::showFileName(const QString& name) {
    // Qt takes "[*]" in a caption for the modified marker and shows "[*][*]"
    // as "[*]", so a file name keeps its own.
    QString shown = name;
    shown.replace(QLatin1String("[*]"), QLatin1String("[*][*]"));
    setWindowTitle(kCaptionPrefix + shown + QStringLiteral("[*]"));
}

void MainWindow::openMenuEditor(MenuEditorFlavour flavour) {
    MenuEditorDialog editor(std::move(flavour), document_, platform_.dialogs, this);
    editor.exec();
}

void MainWindow::deleteControl() {
    if (files_->refuseInRunMode()) return;
    designer_->deleteSelection(false);
}

void MainWindow::enterRunMode() { document_.setRunMode(true); }

void MainWindow::leaveRunMode() { document_.setRunMode(false); }

void MainWindow::showModes() {
    // Run mode is shown by the Run button, which is disabled while it lasts.
    actions_->runForm->setEnabled(!document_.runMode());
    actions_->formatSnap->setChecked(document_.snapToGrid());
    actions_->formatLock->setChecked(document_.lockControls());
}

bool MainWindow::formatToggleAllowed(bool on, bool current) {
    // The check mark put back after a refusal is no new request.
    if (on == current) return false;
    if (!files_->refuseInRunMode()) return true;
    showModes();
    return false;
}

void MainWindow::toggleSnap(bool on) {
    if (formatToggleAllowed(on, document_.snapToGrid())) document_.setSnapToGrid(on);
}

void MainWindow::toggleLock(bool on) {
    if (!formatToggleAllowed(on, document_.lockControls())) return;
    document_.setLockControls(on);
    // Locking and unlocking both put the handles away.
    designer_->showHandles(false);
}

void MainWindow::disarmTool() {
    if (designer_->abortMove()) return;
    document_.setArmedKind(std::nullopt);
    if (!document_.runMode()) document_.select(std::nullopt);
}

QMenu* MainWindow::createPopupMenu() {
    QMenu* menu = QMainWindow::createPopupMenu();
    if (menu) menu->removeAction(actions_->toolBar->toggleViewAction());
    if (menu && menu->isEmpty()) {
        delete menu;
        return nullptr;
    }
    return menu;
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ShortcutOverride) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const auto modifiers = key->modifiers() & ~Qt::KeypadModifier;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != this) return false;
    const bool shiftDelete = key->key() == Qt::Key_Delete && modifiers == Qt::ShiftModifier;
    const QKeySequence pressed(key->keyCombination());
    const MainActions& a = *actions_;
    bool clipboardKey = false;
    for (QAction* command :
         {a.editUndo, a.editRedo, a.editCut, a.editCopy, a.editPaste, a.editDuplicate, a.editSelectAll})
        clipboardKey = clipboardKey || command->shortcuts().contains(pressed);
    const bool onCanvas =
        designer_->isAncestorOf(widget) && !document_.runMode() && !designer_->isCaptionEditor(widget);
    // Text elsewhere (the panel's fields, the code view) keeps these keys,
    // but a field's own undo covers only typing not yet committed: after
    // that, undo and redo are the design's.
    auto* line = qobject_cast<QLineEdit*>(widget);
    if (clipboardKey && !onCanvas && (line || qobject_cast<QPlainTextEdit*>(widget))) {
        const bool undoKey = a.editUndo->shortcuts().contains(pressed);
        const bool redoKey = a.editRedo->shortcuts().contains(pressed);
        const bool ownTyping =
            line && line->isModified() && (undoKey ? line->isUndoAvailable() : line->isRedoAvailable());
        if ((undoKey || redoKey) && line && !ownTyping) {
            event->ignore();
            return true;
        }
        event->accept();
        return true;
    }
    if (!shiftDelete && !(clipboardKey && onCanvas)) return false;
    // Left unaccepted, the override lets the shortcut fire.
    event->ignore();
    return true;
}

bool MainWindow::shutDown() {
    // Asked first: Cancel, or a save that does not happen, keeps the program
    // open with nothing else changed.
    if (!files_->offerToSave()) return false;
    files_->finish();
    WindowPlacement::save(*this);
    WindowPlacement::saveDocks(*this);
    const QDir folder(platform_.folders.files);
    for (const char* scratch : {"Untitled.bas", "temp.bas"}) {
        const QString path = folder.filePath(QLatin1String(scratch));
        if (QFile::exists(path)) QFile::remove(path);
    }
    return true;
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (shutDown())
        event->accept();
    else
        event->ignore();
}
