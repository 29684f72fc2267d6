#include "AlignActions.h"

#include <QAction>
#include <QIcon>
#include <QMainWindow>
#include <QMenu>
#include <QToolBar>

#include "FixedToolBar.h"
#include "canvas/DesignCanvas.h"
#include "document/DesignDocument.h"
#include "document/SelectionEdits.h"
#include "gui/SvgIconEngine.h"

namespace {

using A = zrn::Arrangement;

struct AlignCommand {
    A arrangement;
    const char* name;  // the action's object name and the icon's
    const char* text;
    bool separatorBefore;
};

constexpr AlignCommand kCommands[AlignActions::kCount] = {
    {A::AlignLefts, "AlignLefts", "Align &Lefts", false},
    {A::AlignRights, "AlignRights", "Align &Rights", false},
    {A::AlignTops, "AlignTops", "Align &Tops", false},
    {A::AlignBottoms, "AlignBottoms", "Align &Bottoms", false},
    {A::AlignCentresHorizontally, "AlignCentresHorizontally", "Align Centres &Horizontally", false},
    {A::AlignCentresVertically, "AlignCentresVertically", "Align Centres &Vertically", false},
    {A::SameWidth, "SameWidth", "Make Same &Width", true},
    {A::SameHeight, "SameHeight", "Make Same H&eight", false},
    {A::SameSize, "SameSize", "Make Same &Size", false},
    {A::SpaceAcross, "SpaceAcross", "Space Evenly &Across", true},
    {A::SpaceDown, "SpaceDown", "Space Evenly &Down", false},
    {A::CentreInWindowHorizontally, "CentreInWindowHorizontally", "Centre in Window Hori&zontally", true},
    {A::CentreInWindowVertically, "CentreInWindowVertically", "Centre in Window Verti&cally", false},
};

}  // namespace

AlignActions::AlignActions(QMainWindow* window, QMenu* formatMenu, DesignDocument& document, DesignCanvas& canvas)
    : QObject(window), document_(document), canvas_(canvas) {
    menu_ = new QMenu(QStringLiteral("&Align"), formatMenu);
    menu_->setObjectName(QStringLiteral("mnuFormatAlign"));
    // Below the two toggles, above Options.
    QAction* before = formatMenu->findChild<QAction*>(QStringLiteral("mnuFileBar2"));
    formatMenu->insertMenu(before, menu_);
    // A row of its own: the main toolbar is full.
    window->addToolBarBreak();
    QToolBar* bar = addFixedToolBar(window, QStringLiteral("Align"), QStringLiteral("tbAlign"));
    for (const AlignCommand& command : kCommands) {
        const QString text = QString::fromLatin1(command.text);
        auto* created = new QAction(
            SvgIconEngine::icon(QStringLiteral(":/icons/align-%1.svg").arg(QLatin1String(command.name))), text, this);
        created->setObjectName(QStringLiteral("mnu%1").arg(QLatin1String(command.name)));
        created->setToolTip(QString(text).remove(QLatin1Char('&')));
        if (command.separatorBefore) {
            menu_->addSeparator();
            bar->addSeparator();
        }
        menu_->addAction(created);
        bar->addAction(created);
        const A arrangement = command.arrangement;
        connect(created, &QAction::triggered, this, [this, arrangement] {
            if (!document_.runMode()) SelectionEdits::arrangeSelected(document_, arrangement, canvas_.clientArea());
        });
        actions_[static_cast<size_t>(arrangement)] = created;
    }
    connect(&document_, &DesignDocument::selectionChanged, this, &AlignActions::showEnabled);
    connect(&document_, &DesignDocument::changed, this, &AlignActions::showEnabled);
    connect(&document_, &DesignDocument::modesChanged, this, &AlignActions::showEnabled);
    showEnabled();
}

void AlignActions::showEnabled() {
    // Locked controls are neither moved nor resized.
    const bool editable = !document_.runMode() && !document_.lockControls();
    for (const AlignCommand& command : kCommands)
        action(command.arrangement)->setEnabled(editable && SelectionEdits::canArrange(document_, command.arrangement));
}
