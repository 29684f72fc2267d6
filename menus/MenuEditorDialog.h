#pragma once

#include <QDialog>
#include <functional>
#include <string>
#include <vector>

#include "app/DesignSession.h"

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
    std::function<void(std::vector<std::string>, zrn::Design&)> store;
    std::function<void(zrn::Design&)> clearMenuArray;
    // What the canvas shows after the table changed (the menu-bar preview).
    std::function<void(zrn::Design&)> afterChange;

    static MenuEditorFlavour menuBar(std::function<void(zrn::Design&)> showOrRemovePreview);
    static MenuEditorFlavour popupMenu();
};

// A modal dialog that edits a working list of lines; only Save/Exit writes
// the list into the design. Closing it with the close box discards edits.
class MenuEditorDialog : public QDialog {
    Q_OBJECT
public:
    MenuEditorDialog(MenuEditorFlavour flavour, DesignSession& session, Dialogs& dialogs,
                     QWidget* owner);

    QStringList lines() const;
    QListWidget* list() const { return List1_; }
    QLineEdit* captionBox() const { return Text1_; }
    QPushButton* command1(int index) const;
    QPushButton* command2(int index) const;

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
    DesignSession& session_;
    Dialogs& dialogs_;
    QLineEdit* Text1_;
    QListWidget* List1_;
    std::vector<QPushButton*> command1_;
    std::vector<QPushButton*> command2_;
};
