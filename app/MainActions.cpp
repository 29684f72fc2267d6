#include "MainActions.h"

#include <QAction>
#include <QIcon>
#include <QMainWindow>
#include <QMenuBar>
#include <QToolBar>
#include <QUndoStack>

#include "FixedToolBar.h"
#include "gui/SvgIconEngine.h"

namespace {

QAction* action(QObject* owner, const char* name, const QString& text) {
    auto* created = new QAction(text, owner);
    created->setObjectName(QString::fromLatin1(name));
    return created;
}

QIcon toolbarIcon(const char* image) {
    return SvgIconEngine::icon(QStringLiteral(":/icons/toolbar-%1.svg").arg(QLatin1String(image)));
}

// A toolbar button: its key names it, its image and tool tip as given.
QAction* toolbarAction(QObject* owner, const char* key, const char* image, const QString& tip) {
    QAction* created = action(owner, key, tip);
    created->setIcon(toolbarIcon(image));
    created->setToolTip(tip);
    return created;
}

}  // namespace

MainActions::MainActions(QMainWindow* window, QUndoStack& history) : QObject(window) {
    fileNew = action(this, "mnuFileNew", QStringLiteral("&New"));
    fileNew->setShortcut(QKeySequence(QStringLiteral("Ctrl+N")));
    fileOpen = action(this, "mnuFileOpen", QStringLiteral("&Open..."));
    fileOpen->setShortcut(QKeySequence(QStringLiteral("Ctrl+O")));
    fileImport = action(this, "mnuFileImport", QStringLiteral("&Import Program..."));
    fileImport->setShortcut(QKeySequence(QStringLiteral("Ctrl+I")));
    fileSave = action(this, "mnuFileSave", QStringLiteral("&Save"));
    fileSave->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
    fileSaveAs = action(this, "mnuFileSaveAs", QStringLiteral("Save &As..."));
    fileSaveAs->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+S")));
    fileDelete = action(this, "mnuFileDelete", QStringLiteral("&Delete Control"));
    fileDelete->setShortcut(QKeySequence(QStringLiteral("Shift+Del")));
    fileExit = action(this, "mnuFileExit", QStringLiteral("E&xit"));
    editUndo = history.createUndoAction(this, QStringLiteral("&Undo"));
    editUndo->setObjectName(QStringLiteral("mnuEditUndo"));
    editUndo->setShortcut(QKeySequence(QStringLiteral("Ctrl+Z")));
    editRedo = history.createRedoAction(this, QStringLiteral("&Redo"));
    editRedo->setObjectName(QStringLiteral("mnuEditRedo"));
    editRedo->setShortcuts({QKeySequence(QStringLiteral("Ctrl+Shift+Z")), QKeySequence(QStringLiteral("Ctrl+Y"))});
    const auto editAction = [this](const char* name, const QString& text, const char* keys) {
        QAction* created = action(this, name, text);
        created->setShortcut(QKeySequence(QLatin1String(keys)));
        return created;
    };
    editCut = editAction("mnuEditCut", QStringLiteral("Cu&t"), "Ctrl+X");
    editCopy = editAction("mnuEditCopy", QStringLiteral("&Copy"), "Ctrl+C");
    editPaste = editAction("mnuEditPaste", QStringLiteral("&Paste"), "Ctrl+V");
    editDuplicate = editAction("mnuEditDuplicate", QStringLiteral("&Duplicate"), "Ctrl+D");
    editSelectAll = editAction("mnuEditSelectAll", QStringLiteral("Select &All"), "Ctrl+A");
    editNextControl = action(this, "mnuEditNextControl", QStringLiteral("Select &Next Control"));
    editNextControl->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab));
    editPreviousControl = action(this, "mnuEditPreviousControl", QStringLiteral("Select P&revious Control"));
    editPreviousControl->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab)});
    formatSnap = action(this, "mnuFormatSnap", QStringLiteral("&Snap to Grid"));
    formatSnap->setCheckable(true);
    formatLock = action(this, "mnuFormatLock", QStringLiteral("&Lock Controls"));
    formatLock->setCheckable(true);
    formatOptions = action(this, "mnuFormatOptions", QStringLiteral("Options"));
    formatPreview = action(this, "mnuFormatPreview", QStringLiteral("&Preview Window"));
    formatPreview->setShortcut(QKeySequence(QStringLiteral("Ctrl+R")));
    viewCode = action(this, "mnuViewCode", QStringLiteral("&Code"));
    viewCode->setShortcut(QKeySequence(Qt::Key_F7));
    viewCode->setCheckable(true);
    viewGoToCode = action(this, "mnuViewGoToCode", QStringLiteral("&Go to Code"));
    viewGoToCode->setShortcut(QKeySequence(Qt::Key_F4));
    viewProperties = action(this, "mnuViewProperties", QStringLiteral("P&roperties"));
    viewProperties->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Return));
    formatMenuEditor = action(this, "mnuFormatMenuEditor", QStringLiteral("&Menu Editor..."));
    formatPopupEditor = action(this, "mnuFormatPopupEditor", QStringLiteral("Pop&up Menu Editor..."));
    helpContents = action(this, "mnuHelpContents", QStringLiteral("&Contents"));
    helpAbout = action(this, "mnuHelpAbout", QStringLiteral("&About "));
    disarmTool = action(this, "disarmTool", QStringLiteral("Disarm Tool"));
    disarmTool->setShortcut(QKeySequence(Qt::Key_Escape));
    window->addAction(disarmTool);

    QMenuBar* bar = window->menuBar();
    QMenu* file = bar->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    file->addActions({fileNew, fileOpen, fileImport, fileSave, fileSaveAs});
    file->addSeparator()->setObjectName(QStringLiteral("mnuFileBar0"));
    file->addAction(fileDelete);
    file->addSeparator()->setObjectName(QStringLiteral("mnuFileBar1"));
    fileMenuEnd = file->addSeparator();
    fileMenuEnd->setObjectName(QStringLiteral("mnuFileBar3"));
    file->addAction(fileExit);
    fileMenu = file;
    QMenu* edit = bar->addMenu(QStringLiteral("&Edit"));
    edit->setObjectName(QStringLiteral("mnuEdit"));
    edit->addActions({editUndo, editRedo});
    edit->addSeparator();
    edit->addActions({editCut, editCopy, editPaste, editDuplicate});
    edit->addSeparator();
    edit->addActions({editSelectAll, editNextControl, editPreviousControl});
    QMenu* view = bar->addMenu(QStringLiteral("&View"));
    view->setObjectName(QStringLiteral("mnuView"));
    view->addActions({viewCode, viewGoToCode, viewProperties});
    QMenu* format = bar->addMenu(QStringLiteral("&Format"));
    formatMenu = format;
    format->setObjectName(QStringLiteral("mnumnuFormat"));
    format->addActions({formatSnap, formatLock, formatPreview, formatMenuEditor, formatPopupEditor});
    format->addSeparator()->setObjectName(QStringLiteral("mnuFileBar2"));
    format->addAction(formatOptions);
    QMenu* help = bar->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    help->addActions({helpContents, helpAbout});

    // Run, Stop and the code commands live only here.
    toolBar = addFixedToolBar(window, QStringLiteral("Toolbar"), QStringLiteral("tbToolBar"));

    // The menu commands share their actions with the toolbar buttons, which
    // show an icon and a tool tip of their own.
    auto button = [this](QAction* command, const char* key, const QString& tip) {
        QAction* tool = toolbarAction(this, key, key, tip);
        connect(tool, &QAction::triggered, command, &QAction::trigger);
        toolBar->addAction(tool);
    };
    button(fileNew, "New", QStringLiteral("New"));
    button(fileOpen, "Open", QStringLiteral("Open"));
    button(fileSave, "Save", QStringLiteral("Save"));
    toolBar->addSeparator();
    button(fileDelete, "Delete", QStringLiteral("Delete Selected Control"));
    toolBar->addSeparator();
    runInLibertyBasic = toolbarAction(this, "LB", "LB", QStringLiteral("Load Code in LB"));
    openInNotePad = toolbarAction(this, "NotePad", "NotePad", QStringLiteral("Load Code in NotePad"));
    copyToClipboard = toolbarAction(this, "Clipboard", "Paste", QStringLiteral("Copy Code to Clipboard"));
    toolBar->addActions({runInLibertyBasic, openInNotePad, copyToClipboard});
    toolBar->addSeparator();
    runForm = toolbarAction(this, "Run", "Forward", QStringLiteral("Run Form"));
    stopForm = toolbarAction(this, "Stop", "Stop", QStringLiteral("Stop"));
    toolBar->addActions({runForm, stopForm});
    toolBar->addSeparator();
    button(helpContents, "Help", QStringLiteral("Help"));
    button(helpAbout, "About", QStringLiteral("About"));
    toolBar->addSeparator();
    // The toolbar's own buttons follow the history: enabled while there is
    // a step to undo or redo, with the step in the tool tip.
    auto historyButton = [this](QAction* command, const char* key) {
        QAction* tool = toolbarAction(this, key, key, command->text());
        tool->setEnabled(command->isEnabled());
        connect(command, &QAction::changed, tool, [tool, command] {
            tool->setEnabled(command->isEnabled());
            tool->setToolTip(QString(command->text()).remove(QLatin1Char('&')));
        });
        connect(tool, &QAction::triggered, command, &QAction::trigger);
        toolBar->addAction(tool);
    };
    historyButton(editUndo, "Undo");
    historyButton(editRedo, "Redo");
}
