#pragma once

#include <QObject>
#include <functional>

#include "model/ControlId.h"

class AlignActions;
class CanvasContextMenu;
class CodeDock;
class DesignDocument;
class MainActions;
class OrderActions;
class PropertyPanel;
class Toolbox;
class DesignCanvas;
struct MenuEditorFlavour;

// The commands about the canvas that the menu bar, the canvas's context
// menus and the keyboard share: Go to Code, Properties, the next and the
// previous control, the two menu editors; and the context menus themselves.
class CanvasCommands : public QObject {
    Q_OBJECT
public:
    struct Views {
        DesignDocument& document;
        DesignCanvas& canvas;
        PropertyPanel& panel;
        Toolbox& toolbox;
        CodeDock& code;
    };
    using RunModeGuard = std::function<bool()>;
    using MenuEditorOpener = std::function<void(MenuEditorFlavour)>;

    CanvasCommands(const MainActions& actions, const AlignActions& align, const OrderActions& order, Views views,
                   RunModeGuard refuseInRunMode, MenuEditorOpener openMenuEditor, QWidget* window);

    CanvasContextMenu& contextMenu() const { return *contextMenu_; }
    // The code view at the control's statement and first handler section.
    void goToCode(zrn::ControlId id);
    // Ctrl+Tab and Ctrl+Shift+Tab: the next (step 1) or previous (-1)
    // control in the control order becomes the selection.
    void selectNeighbour(int step);

private:
    void showGoToCode();

    const MainActions& actions_;
    Views views_;
    CanvasContextMenu* contextMenu_;
};
