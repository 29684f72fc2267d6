#pragma once

#include <QObject>

class DesignDocument;
class QAction;
class QMainWindow;
class QMenu;
class DesignCanvas;

// The Format menu's "Order" submenu: Bring to Front and Send to Back for
// the selected controls, each one undoable step, and the canvas's Tab Order
// mode, checked while it runs. The order of the controls is the order of
// their statements in the program: their tab order and their stacking.
class OrderActions : public QObject {
    Q_OBJECT
public:
    OrderActions(QMainWindow* window, QMenu* formatMenu, DesignDocument& document, DesignCanvas& canvas);

    QMenu* menu() const { return menu_; }
    QAction* bringToFront() const { return bringToFront_; }
    QAction* sendToBack() const { return sendToBack_; }
    QAction* tabOrder() const { return tabOrder_; }

private:
    void showEnabled();
    void reorderSelected(bool toFront);

    DesignDocument& document_;
    DesignCanvas& canvas_;
    QMenu* menu_;
    QAction* bringToFront_;
    QAction* sendToBack_;
    QAction* tabOrder_;
};
