#pragma once

#include <QDialog>
#include <functional>
#include <string>
#include <vector>

#include "document/WindowEdits.h"
#include "model/Design.h"

class DesignDocument;
class Dialogs;
class QLineEdit;
class QListWidget;
class QPushButton;

// The menu-bar editor and the popup-menu editor are one dialog: they differ
// in the texts, the sub-item button and how their lines are stored, which
// this describes.
struct MenuEditorFlavour {
    QString objectName;  // "frmMenu" or "frmPUPMenu"
    QString caption;
    bool hasSubItems;
    int insertButtonLeft;  // twips
    QString deleteTip;
    QString separatorLine;
    std::function<std::vector<std::string>(const zrn::Design&)> load;
    WindowEdits::Menu menu;  // where Save/Exit stores the lines

    static MenuEditorFlavour menuBar();
    static MenuEditorFlavour popupMenu();
};

// A modal dialog that edits a working list of lines; only Save/Exit writes
// the list into the design, as one undoable step. Closing it with the close
// box discards edits.
class MenuEditorDialog : public QDialog {
    Q_OBJECT
public:
    MenuEditorDialog(MenuEditorFlavour flavour, DesignDocument& document, Dialogs& dialogs, QWidget* owner);

    QStringList lines() const;
    QListWidget* list() const { return list_; }
    QLineEdit* captionBox() const { return captionBox_; }
    QPushButton* lineButton(int index) const;
    QPushButton* menuButton(int index) const;

    void insertItem(bool subItem);
    void moveUp();
    void moveDown();
    void addSeparator();
    void deleteLine();
    void deleteEntireMenu();
    void saveAndExit();

private:
    void build();
    void swapWithSelected(int offset);

    MenuEditorFlavour flavour_;
    DesignDocument& document_;
    Dialogs& dialogs_;
    QLineEdit* captionBox_;
    QListWidget* list_;
    std::vector<QPushButton*> lineButtons_;
    std::vector<QPushButton*> menuButtons_;
};
