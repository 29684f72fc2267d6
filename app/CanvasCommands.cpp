#include "CanvasCommands.h"

#include <QAction>
#include <QApplication>
#include <algorithm>

#include "CanvasContextMenu.h"
#include "MainActions.h"
#include "canvas/DesignCanvas.h"
#include "codeview/CodeDock.h"
#include "document/DesignDocument.h"
#include "menus/MenuEditorDialog.h"
#include "panel/PropertyPanel.h"
#include "panel/Toolbox.h"

CanvasCommands::CanvasCommands(const MainActions& a, const AlignActions& align, const OrderActions& order, Views views,
                               RunModeGuard refuseInRunMode, MenuEditorOpener openMenuEditor, QWidget* window)
    : QObject(window), actions_(a), views_(views), contextMenu_(new CanvasContextMenu(a, align, order, window)) {
    DesignCanvas* canvas = &views_.canvas;
    connect(canvas, &DesignCanvas::contextMenuWanted, contextMenu_, &CanvasContextMenu::popup);
    connect(canvas, &DesignCanvas::codeWanted, this, &CanvasCommands::goToCode);
    connect(a.viewGoToCode, &QAction::triggered, this, [this] {
        const auto id = views_.document.selection();
        if (id && views_.canvas.isShownSelection(*id)) goToCode(*id);
    });
    connect(&views_.document, &DesignDocument::selectionChanged, this, &CanvasCommands::showGoToCode);
    showGoToCode();
    connect(a.viewProperties, &QAction::triggered, &views_.panel, &PropertyPanel::focusFirstField);
    connect(a.formatMenuEditor, &QAction::triggered, this, [refuseInRunMode, openMenuEditor] {
        if (!refuseInRunMode()) openMenuEditor(MenuEditorFlavour::menuBar());
    });
    connect(a.formatPopupEditor, &QAction::triggered, this, [refuseInRunMode, openMenuEditor] {
        if (!refuseInRunMode()) openMenuEditor(MenuEditorFlavour::popupMenu());
    });
    connect(&views_.toolbox, &Toolbox::creatingToolChosenByKey, canvas,
            [canvas] { canvas->setFocus(Qt::TabFocusReason); });
    connect(a.editNextControl, &QAction::triggered, this, [this] { selectNeighbour(1); });
    connect(a.editPreviousControl, &QAction::triggered, this, [this] { selectNeighbour(-1); });
}

void CanvasCommands::showGoToCode() {
    const auto id = views_.document.selection();
    actions_.viewGoToCode->setEnabled(id && views_.canvas.isShownSelection(*id));
}

void CanvasCommands::goToCode(zrn::ControlId id) {
    if (!views_.document.control(id)) return;
    views_.document.select(id);
    actions_.viewCode->setChecked(true);
    views_.code.showCodeOf(id);
}

void CanvasCommands::selectNeighbour(int step) {
    DesignDocument& document = views_.document;
    const auto& controls = document.design().controls;
    if (document.runMode() || controls.empty()) return;
    const auto count = static_cast<int>(controls.size());
    int next = step > 0 ? 0 : count - 1;
    if (const auto selected = document.selection(); selected && views_.canvas.isShownSelection(*selected)) {
        const auto at = std::find_if(controls.begin(), controls.end(), [&selected](const zrn::PlacedControl& c) {
            return c.kind == selected->kind && c.index == selected->index;
        });
        if (at != controls.end()) next = (static_cast<int>(at - controls.begin()) + step + count) % count;
    }
    const zrn::PlacedControl& chosen = controls[static_cast<size_t>(next)];
    document.select(zrn::ControlId{chosen.kind, chosen.index});
    // The arrow keys then move it.
    if (!views_.canvas.isAncestorOf(QApplication::focusWidget())) views_.canvas.setFocus(Qt::ShortcutFocusReason);
}
