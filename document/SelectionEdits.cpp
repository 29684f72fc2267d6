#include "SelectionEdits.h"

#include "DesignDocument.h"

namespace SelectionEdits {

namespace {

DesignChange ofControls(const std::vector<zrn::ControlId>& ids) { return {false, false, ids}; }

}  // namespace

QString namesOf(const std::vector<zrn::ControlId>& ids) {
    return ids.size() == 1 ? DesignDocument::nameOf(ids.front()) : QStringLiteral("%1 Controls").arg(ids.size());
}

std::vector<zrn::ControlId> shownSelection(const DesignDocument& document) {
    if (document.panelShowsWindow()) return {};
    return document.selectedIds();
}

bool deleteSelected(DesignDocument& document, zrn::DeleteWay way, const QString& verb) {
    const std::vector<zrn::ControlId> ids = shownSelection(document);
    if (ids.empty()) return false;
    DesignChange change = ofControls(ids);
    // A shared colour put back to white shows in the panel's window fields.
    change.window = true;
    return document.editMany(QStringLiteral("%1 %2").arg(verb, namesOf(ids)),
                             [&ids, way](zrn::Design& design) {
                                 bool deleted = false;
                                 for (const auto id : ids) deleted = zrn::deleteControl(design, id, way) || deleted;
                                 return deleted;
                             },
                             change, ids, document.selection());
}

bool moveSelected(DesignDocument& document, const std::vector<zrn::ControlId>& ids, zrn::ControlId primary,
                  float dx, float dy, bool snap, EditMerge merge) {
    return document.editMany(QStringLiteral("Move %1").arg(namesOf(ids)),
                             [&](zrn::Design& design) { return zrn::moveControls(design, ids, primary, dx, dy, snap); },
                             ofControls(ids), ids, primary, merge);
}

bool resizeSelected(DesignDocument& document, float dw, float dh, EditMerge merge) {
    const std::vector<zrn::ControlId> ids = shownSelection(document);
    if (ids.empty()) return false;
    return document.editMany(QStringLiteral("Resize %1").arg(namesOf(ids)),
                             [&](zrn::Design& design) { return zrn::resizeControls(design, ids, dw, dh); },
                             ofControls(ids), ids, document.selection(), merge);
}

bool canArrange(const DesignDocument& document, zrn::Arrangement arrangement) {
    return static_cast<int>(shownSelection(document).size()) >= zrn::controlsNeeded(arrangement);
}

bool arrangeSelected(DesignDocument& document, zrn::Arrangement arrangement, const zrn::TwipsRect& clientArea) {
    const std::vector<zrn::ControlId> ids = shownSelection(document);
    const auto primary = document.selection();
    if (!primary || !canArrange(document, arrangement)) return false;
    return document.editMany(QStringLiteral("Align %1").arg(namesOf(ids)),
                             [&](zrn::Design& design) {
                                 return zrn::arrangeControls(design, ids, *primary, arrangement, clientArea);
                             },
                             ofControls(ids), ids, primary);
}

}  // namespace SelectionEdits
