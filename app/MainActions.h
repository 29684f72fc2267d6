#pragma once

#include <QObject>

class QAction;
class QMenu;
class QMainWindow;
class QToolBar;
class QUndoStack;

// The main window's commands: the File, Edit, View, Format and Help menus
// and the toolbar's buttons (the fifteen of old, then Undo and Redo). Each
// command is one action, named as the menus name it, so a menu item and its
// toolbar button run the same code.
class MainActions : public QObject {
    Q_OBJECT
public:
    MainActions(QMainWindow* window, QUndoStack& history);

    QAction* fileNew;
    QAction* fileOpen;
    // Reads a window of a Liberty BASIC program as a new design (Ctrl+I).
    QAction* fileImport;
    QAction* fileSave;
    // The design and its program under a new name (Ctrl+Shift+S).
    QAction* fileSaveAs;
    QAction* fileDelete;
    QAction* fileExit;
    // "&Undo <step>" and "&Redo <step>", named after the step they undo.
    QAction* editUndo;
    QAction* editRedo;
    // The selected controls on the clipboard, and Select All.
    QAction* editCut;
    QAction* editCopy;
    QAction* editPaste;
    QAction* editDuplicate;
    QAction* editSelectAll;
    // The next and the previous control in the control order (Ctrl+Tab,
    // Ctrl+Shift+Tab).
    QAction* editNextControl;
    QAction* editPreviousControl;
    QAction* formatSnap;
    QAction* formatLock;
    QAction* formatOptions;
    // Shows the designed window as the generated program would (Ctrl+R).
    QAction* formatPreview;
    // Shows and hides the code view (F7); checked while it is shown.
    QAction* viewCode;
    // The code view at the selected control's statement and first handler.
    QAction* viewGoToCode;
    // The keyboard to the property panel's first field.
    QAction* viewProperties;
    // The menu-bar and popup-menu editors, as the toolbox's last two tools.
    QAction* formatMenuEditor;
    QAction* formatPopupEditor;
    QAction* helpContents;
    QAction* helpAbout;

    // Toolbar-only commands.
    QAction* runInLibertyBasic;
    QAction* openInNotePad;
    QAction* copyToClipboard;
    QAction* runForm;  // disabled exactly while the design is in run mode
    QAction* stopForm;

    // Escape: puts the armed creating tool down. Not in a menu.
    QAction* disarmTool;

    QToolBar* toolBar;
    // The recently used design files go into this menu before this item.
    QMenu* fileMenu;
    QAction* fileMenuEnd;
    QMenu* formatMenu;
};
