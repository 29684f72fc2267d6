#include "CanvasContextMenu.h"

#include <QMenu>

#include "AlignActions.h"
#include "MainActions.h"

CanvasContextMenu::CanvasContextMenu(const MainActions& a, const AlignActions& align, QWidget* parent)
    : QObject(parent), controlMenu_(new QMenu(parent)), backgroundMenu_(new QMenu(parent)) {
    controlMenu_->setObjectName(QStringLiteral("canvasControlMenu"));
    controlMenu_->addActions({a.mnuEditCut, a.mnuEditCopy, a.mnuEditPaste, a.mnuEditDuplicate, a.mnuFileDelete});
    controlMenu_->addSeparator();
    controlMenu_->addMenu(align.menu());
    controlMenu_->addSeparator();
    controlMenu_->addActions({a.mnuViewGoToCode, a.mnuViewProperties});

    backgroundMenu_->setObjectName(QStringLiteral("canvasWindowMenu"));
    backgroundMenu_->addActions({a.mnuEditPaste, a.mnuEditSelectAll});
    backgroundMenu_->addSeparator();
    backgroundMenu_->addActions({a.mnuFormatPreview, a.mnuFormatMenuEditor, a.mnuFormatPopupEditor});
}

void CanvasContextMenu::popup(std::optional<zrn::ControlId> control, QPoint globalPos) {
    (control ? controlMenu_ : backgroundMenu_)->popup(globalPos);
}
