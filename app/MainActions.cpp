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
    mnuFileNew = action(this, "mnuFileNew", QStringLiteral("&New"));
    mnuFileNew->setShortcut(QKeySequence(QStringLiteral("Ctrl+N")));
    mnuFileOpen = action(this, "mnuFileOpen", QStringLiteral("&Open..."));
    mnuFileOpen->setShortcut(QKeySequence(QStringLiteral("Ctrl+O")));
    mnuFileImport = action(this, "mnuFileImport", QStringLiteral("&Import Program..."));
    mnuFileImport->setShortcut(QKeySequence(QStringLiteral("Ctrl+I")));
    mnuFileSave = action(this, "mnuFileSave", QStringLiteral("&Save"));
    mnuFileSave->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
    mnuFileSaveAs = action(this, "mnuFileSaveAs", QStringLiteral("Save &As..."));
    mnuFileSaveAs->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+S")));
    mnuFileDelete = action(this, "mnuFileDelete", QStringLiteral("&Delete Control"));
    mnuFileDelete->setShortcut(QKeySequence(QStringLiteral("Shift+Del")));
    mnuFileExit = action(this, "mnuFileExit", QStringLiteral("E&xit"));
    mnuEditUndo = history.createUndoAction(this, QStringLiteral("&Undo"));
    mnuEditUndo->setObjectName(QStringLiteral("mnuEditUndo"));
    mnuEditUndo->setShortcut(QKeySequence(QStringLiteral("Ctrl+Z")));
    mnuEditRedo = history.createRedoAction(this, QStringLiteral("&Redo"));
    mnuEditRedo->setObjectName(QStringLiteral("mnuEditRedo"));
    mnuEditRedo->setShortcuts({QKeySequence(QStringLiteral("Ctrl+Shift+Z")), QKeySequence(QStringLiteral("Ctrl+Y"))});
    const auto editAction = [this](const char* name, const QString& text, const char* keys) {
        QAction* created = action(this, name, text);
        created->setShortcut(QKeySequence(QLatin1String(keys)));
        return created;
    };
    mnuEditCut = editAction("mnuEditCut", QStringLiteral("Cu&t"), "Ctrl+X");
    mnuEditCopy = editAction("mnuEditCopy", QStringLiteral("&Copy"), "Ctrl+C");
    mnuEditPaste = editAction("mnuEditPaste", QStringLiteral("&Paste"), "Ctrl+V");
    mnuEditDuplicate = editAction("mnuEditDuplicate", QStringLiteral("&Duplicate"), "Ctrl+D");
    mnuEditSelectAll = editAction("mnuEditSelectAll", QStringLiteral("Select &All"), "Ctrl+A");
    mnuEditNextControl = action(this, "mnuEditNextControl", QStringLiteral("Select &Next Control"));
    mnuEditNextControl->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab));
    mnuEditPreviousControl = action(this, "mnuEditPreviousControl", QStringLiteral("Select P&revious Control"));
    mnuEditPreviousControl->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab)});
    mnuFormatSnap = action(this, "mnuFormatSnap", QStringLiteral("&Snap to Grid"));
    mnuFormatSnap->setCheckable(true);
    mnuFormatLock = action(this, "mnuFormatLock", QStringLiteral("&Lock Controls"));
    mnuFormatLock->setCheckable(true);
    mnuFormatOptions = action(this, "mnuFormatOptions", QStringLiteral("Options"));
    mnuFormatPreview = action(this, "mnuFormatPreview", QStringLiteral("&Preview Window"));
    mnuFormatPreview->setShortcut(QKeySequence(QStringLiteral("Ctrl+R")));
    mnuViewCode = action(this, "mnuViewCode", QStringLiteral("&Code"));
    mnuViewCode->setShortcut(QKeySequence(Qt::Key_F7));
    mnuViewCode->setCheckable(true);
    mnuViewGoToCode = action(this, "mnuViewGoToCode", QStringLiteral("&Go to Code"));
    mnuViewGoToCode->setShortcut(QKeySequence(Qt::Key_F4));
    mnuViewProperties = action(this, "mnuViewProperties", QStringLiteral("P&roperties"));
    mnuViewProperties->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Return));
    mnuFormatMenuEditor = action(this, "mnuFormatMenuEditor", QStringLiteral("&Menu Editor..."));
    mnuFormatPopupEditor = action(this, "mnuFormatPopupEditor", QStringLiteral("Pop&up Menu Editor..."));
    mnuHelpContents = action(this, "mnuHelpContents", QStringLiteral("&Contents"));
    mnuHelpAbout = action(this, "mnuHelpAbout", QStringLiteral("&About "));
    disarmTool = action(this, "disarmTool", QStringLiteral("Disarm Tool"));
    disarmTool->setShortcut(QKeySequence(Qt::Key_Escape));
    window->addAction(disarmTool);

    QMenuBar* bar = window->menuBar();
    QMenu* file = bar->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    file->addActions({mnuFileNew, mnuFileOpen, mnuFileImport, mnuFileSave, mnuFileSaveAs});
    file->addSeparator()->setObjectName(QStringLiteral("mnuFileBar0"));
    file->addAction(mnuFileDelete);
    file->addSeparator()->setObjectName(QStringLiteral("mnuFileBar1"));
    fileMenuEnd = file->addSeparator();
    fileMenuEnd->setObjectName(QStringLiteral("mnuFileBar3"));
    file->addAction(mnuFileExit);
    fileMenu = file;
    QMenu* edit = bar->addMenu(QStringLiteral("&Edit"));
    edit->setObjectName(QStringLiteral("mnuEdit"));
    edit->addActions({mnuEditUndo, mnuEditRedo});
    edit->addSeparator();
    edit->addActions({mnuEditCut, mnuEditCopy, mnuEditPaste, mnuEditDuplicate});
    edit->addSeparator();
    edit->addActions({mnuEditSelectAll, mnuEditNextControl, mnuEditPreviousControl});
    QMenu* view = bar->addMenu(QStringLiteral("&View"));
    view->setObjectName(QStringLiteral("mnuView"));
    view->addActions({mnuViewCode, mnuViewGoToCode, mnuViewProperties});
    QMenu* format = bar->addMenu(QStringLiteral("&Format"));
    formatMenu = format;
    format->setObjectName(QStringLiteral("mnumnuFormat"));
    format->addActions({mnuFormatSnap, mnuFormatLock, mnuFormatPreview, mnuFormatMenuEditor, mnuFormatPopupEditor});
    format->addSeparator()->setObjectName(QStringLiteral("mnuFileBar2"));
    format->addAction(mnuFormatOptions);
    QMenu* help = bar->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    help->addActions({mnuHelpContents, mnuHelpAbout});

    // Run, Stop and the code commands live only here.
    toolBar = addFixedToolBar(window, QStringLiteral("Toolbar"), QStringLiteral("tbToolBar"));

    // The menu commands share their actions with the toolbar buttons, which
    // show an icon and a tool tip of their own.
    auto button = [this](QAction* command, const char* key, const QString& tip) {
        QAction* tool = toolbarAction(this, key, key, tip);
        connect(tool, &QAction::triggered, command, &QAction::trigger);
        toolBar->addAction(tool);
    };
    button(mnuFileNew, "New", QStringLiteral("New"));
    button(mnuFileOpen, "Open", QStringLiteral("Open"));
    button(mnuFileSave, "Save", QStringLiteral("Save"));
    toolBar->addSeparator();
    button(mnuFileDelete, "Delete", QStringLiteral("Delete Selected Control"));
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
    button(mnuHelpContents, "Help", QStringLiteral("Help"));
    button(mnuHelpAbout, "About", QStringLiteral("About"));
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
    historyButton(mnuEditUndo, "Undo");
    historyButton(mnuEditRedo, "Redo");
}
