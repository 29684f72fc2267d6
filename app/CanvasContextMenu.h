#pragma once

#include <QObject>
#include <QPoint>
#include <optional>

#include "model/ControlId.h"

class AlignActions;
class MainActions;
class QMenu;
class QWidget;

// The canvas's right-click menus, made of the main window's own actions so
// that a command looks and works the same in the menu bar and here: one for
// the selected controls, one for the window's background.
class CanvasContextMenu : public QObject {
    Q_OBJECT
public:
    CanvasContextMenu(const MainActions& actions, const AlignActions& align, QWidget* parent);

    // Opens the menu for a control (or for the background) at a point of the
    // screen; it stays open until chosen from or closed.
    void popup(std::optional<zrn::ControlId> control, QPoint globalPos);
    QMenu* controlMenu() const { return controlMenu_; }
    QMenu* backgroundMenu() const { return backgroundMenu_; }

private:
    QMenu* controlMenu_;
    QMenu* backgroundMenu_;
};
