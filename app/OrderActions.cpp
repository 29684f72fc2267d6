#include "OrderActions.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>

#include "canvas/TabOrderOverlay.h"
#include "canvas/DesignCanvas.h"
#include "document/DesignDocument.h"
#include "document/SelectionEdits.h"

OrderActions::OrderActions(QMainWindow* window, QMenu* formatMenu, DesignDocument& document, DesignCanvas& canvas)
    : QObject(window), document_(document), canvas_(canvas) {
    auto* menu = menu_ = new QMenu(QStringLiteral("&Order"), formatMenu);
    menu->setObjectName(QStringLiteral("mnuFormatOrder"));
    // Beside Align, above Options.
    formatMenu->insertMenu(formatMenu->findChild<QAction*>(QStringLiteral("mnuFileBar2")), menu);
    const auto added = [this, menu](const char* name, const QString& text) {
        auto* action = new QAction(text, this);
        action->setObjectName(QLatin1String(name));
        menu->addAction(action);
        return action;
    };
    bringToFront_ = added("mnuBringToFront", QStringLiteral("Bring to &Front"));
    sendToBack_ = added("mnuSendToBack", QStringLiteral("Send to &Back"));
    menu->addSeparator();
    tabOrder_ = added("mnuTabOrder", QStringLiteral("&Tab Order"));
    tabOrder_->setCheckable(true);

    connect(bringToFront_, &QAction::triggered, this, [this] { reorderSelected(true); });
    connect(sendToBack_, &QAction::triggered, this, [this] { reorderSelected(false); });
    connect(tabOrder_, &QAction::toggled, this, [this](bool on) {
        if (on && !canvas_.tabOrder().active())
            canvas_.tabOrder().start();
        else if (!on)
            canvas_.tabOrder().stop();
    });
    connect(&canvas_.tabOrder(), &TabOrderOverlay::ended, this, [this] { tabOrder_->setChecked(false); });
    connect(&document_, &DesignDocument::selectionChanged, this, &OrderActions::showEnabled);
    connect(&document_, &DesignDocument::changed, this, &OrderActions::showEnabled);
    connect(&document_, &DesignDocument::modesChanged, this, &OrderActions::showEnabled);
    showEnabled();
}

void OrderActions::showEnabled() {
    const bool designing = !document_.runMode();
    const bool selected = !SelectionEdits::shownSelection(document_).empty();
    bringToFront_->setEnabled(designing && selected);
    sendToBack_->setEnabled(designing && selected);
    tabOrder_->setEnabled(designing && !document_.design().controls.empty());
    if (!designing) canvas_.tabOrder().stop();
}

void OrderActions::reorderSelected(bool toFront) {
    if (document_.runMode()) return;
    if (toFront)
        SelectionEdits::bringToFront(document_);
    else
        SelectionEdits::sendToBack(document_);
}
