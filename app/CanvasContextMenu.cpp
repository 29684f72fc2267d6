#include "CanvasContextMenu.h"

#include <QMenu>

#include "AlignActions.h"
#include "MainActions.h"
#include "OrderActions.h"

CanvasContextMenu::CanvasContextMenu(const MainActions& a, const AlignActions& align, const OrderActions& order,
                                     QWidget* parent)
    : QObject(parent), controlMenu_(new QMenu(parent)), backgroundMenu_(new QMenu(parent)) {
    controlMenu_->setObjectName(QStringLiteral("canvasControlMenu"));
    controlMenu_->addActions({a.editCut, a.editCopy, a.editPaste, a.editDuplicate, a.fileDelete});
    controlMenu_->addSeparator();
    controlMenu_->addMenu(align.menu());
    controlMenu_->addMenu(order.menu());
    controlMenu_->addSeparator();
    controlMenu_->addActions({a.viewGoToCode, a.viewProperties});

    backgroundMenu_->setObjectName(QStringLiteral("canvasWindowMenu"));
    backgroundMenu_->addActions({a.editPaste, a.editSelectAll});
    backgroundMenu_->addSeparator();
    backgroundMenu_->addActions({a.formatPreview, a.formatMenuEditor, a.formatPopupEditor});
}

void CanvasContextMenu::popup(std::optional<zrn::ControlId> control, QPoint globalPos) {
    (control ? controlMenu_ : backgroundMenu_)->popup(globalPos);
}
