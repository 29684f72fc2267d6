#pragma once

#include <QObject>

class QAction;
class QMainWindow;
class QToolBar;

// The main window's commands: the File, Format and Help menus and the
// toolbar's fifteen buttons (eleven commands and four separators). Each
// command is one action, named as the menus name it, so a menu item and its
// toolbar button run the same code.
class MainActions : public QObject {
    Q_OBJECT
public:
    explicit MainActions(QMainWindow* window);

    QAction* mnuFileNew;
    QAction* mnuFileOpen;
    QAction* mnuFileSave;
    QAction* mnuFileDelete;
    QAction* mnuFileExit;
    QAction* mnuFormatSnap;
    QAction* mnuFormatLock;
    QAction* mnuFormatOptions;
    QAction* mnuHelpContents;
    QAction* mnuHelpAbout;

    // Toolbar-only commands.
    QAction* runInLibertyBasic;
    QAction* openInNotePad;
    QAction* copyToClipboard;
    QAction* runForm;  // disabled exactly while the design is in run mode
    QAction* stopForm;

    // Escape: puts the armed creating tool down. Not in a menu.
    QAction* disarmTool;

    QToolBar* toolBar;
};
