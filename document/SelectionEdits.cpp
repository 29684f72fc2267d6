#include "SelectionEdits.h"

#include "DesignDocument.h"
#include "designfile/ControlClipboard.h"
#include "model/ControlOrder.h"

namespace SelectionEdits {

namespace {

DesignChange ofControls(const std::vector<zrn::ControlId>& ids) { return {false, false, ids}; }

// "Delete Button1", "Paste 3 Controls".
QString stepText(const QString& verb, const std::vector<zrn::ControlId>& ids) {
    return QStringLiteral("%1 %2").arg(verb, namesOf(ids));
}

bool removeSelected(DesignDocument& document, zrn::DeleteWay way, const QString& verb) {
    const std::vector<zrn::ControlId> ids = shownSelection(document);
    if (ids.empty()) return false;
    DesignChange change = ofControls(ids);
    // A shared colour put back to white shows in the panel's window fields.
    change.window = true;
    return document.editMany(
        stepText(verb, ids),
        [&ids, way](zrn::Design& design) {
            bool deleted = false;
            for (const auto id : ids) deleted = zrn::deleteControl(design, id, way) || deleted;
            return deleted;
        },
        change, ids, document.selection());
}

bool reorderSelected(DesignDocument& document, const QString& text,
                     bool (*reorder)(zrn::Design&, const std::vector<zrn::ControlId>&)) {
    const std::vector<zrn::ControlId> ids = shownSelection(document);
    if (ids.empty()) return false;
    return document.editMany(
        text, [&ids, reorder](zrn::Design& design) { return reorder(design, ids); }, DesignChange::ofOrder(), ids,
        document.selection());
}

}  // namespace

QString namesOf(const std::vector<zrn::ControlId>& ids) {
    return ids.size() == 1 ? DesignDocument::nameOf(ids.front()) : QStringLiteral("%1 Controls").arg(ids.size());
}

std::vector<zrn::ControlId> shownSelection(const DesignDocument& document) {
    if (document.panelShowsWindow()) return {};
    return document.selectedIds();
}

bool deleteSelected(DesignDocument& document, zrn::DeleteWay way) {
    return removeSelected(document, way, QStringLiteral("Delete"));
}

bool cutSelected(DesignDocument& document) {
    return removeSelected(document, zrn::DeleteWay::Command, QStringLiteral("Cut"));
}

std::vector<zrn::ControlId> paste(DesignDocument& document, const std::vector<zrn::CopiedControl>& controls,
                                  std::optional<zrn::TwipsPoint> at, PasteSource source) {
    const bool snap = document.snapToGrid();
    // The same paste on a copy tells which controls it makes.
    zrn::Design trial = document.design();
    const std::vector<zrn::ControlId> ids = zrn::pasteControls(trial, controls, at, snap);
    if (ids.empty()) return ids;
    const QString verb = source == PasteSource::Clipboard ? QStringLiteral("Paste") : QStringLiteral("Duplicate");
    document.editMany(
        stepText(verb, ids),
        [&](zrn::Design& design) { return !zrn::pasteControls(design, controls, at, snap).empty(); }, ofControls(ids),
        ids, ids.back());
    return ids;
}

bool moveSelected(DesignDocument& document, const std::vector<zrn::ControlId>& ids, zrn::ControlId primary, float dx,
                  float dy, bool snap, EditMerge merge) {
    return document.editMany(
        stepText(QStringLiteral("Move"), ids),
        [&](zrn::Design& design) { return zrn::moveControls(design, ids, primary, dx, dy, snap); }, ofControls(ids),
        ids, primary, merge);
}

bool resizeSelected(DesignDocument& document, float dw, float dh, EditMerge merge) {
    const std::vector<zrn::ControlId> ids = shownSelection(document);
    if (ids.empty()) return false;
    return document.editMany(
        stepText(QStringLiteral("Resize"), ids),
        [&](zrn::Design& design) { return zrn::resizeControls(design, ids, dw, dh); }, ofControls(ids), ids,
        document.selection(), merge);
}

bool resizeByHandle(DesignDocument& document, zrn::ControlId id, int handle, const zrn::TwipsRect& start, float dx,
                    float dy) {
    return document.edit(
        stepText(QStringLiteral("Resize"), {id}),
        [id, handle, &start, dx, dy](zrn::Design& design) {
            return zrn::resizeControl(design, id, handle, start, dx, dy);
        },
        DesignChange::ofControl(id), id);
}

bool setGeometryField(DesignDocument& document, const std::vector<zrn::ControlId>& ids, zrn::GeometryField field,
                      float twips) {
    return document.editMany(
        QStringLiteral("Change %1 of %2").arg(QString::fromLatin1(zrn::fieldName(field)), namesOf(ids)),
        [&](zrn::Design& design) { return zrn::setGeometryField(design, ids, field, twips); }, ofControls(ids), ids,
        document.selection());
}

bool setCaption(DesignDocument& document, const std::vector<zrn::ControlId>& ids, const std::string& text,
                EditMerge merge) {
    return document.editMany(
        QStringLiteral("Edit Text of %1").arg(namesOf(ids)),
        [&ids, &text](zrn::Design& design) {
            bool set = false;
            for (const auto id : ids) set = zrn::setCaption(design, id, text) || set;
            return set;
        },
        ofControls(ids), ids, document.selection(), merge);
}

bool setBackgroundColor(DesignDocument& document, std::int32_t color) {
    const std::vector<zrn::ControlId> ids = shownSelection(document);
    return document.editMany(
        QStringLiteral("Change Background Color"),
        [&ids, color](zrn::Design& design) {
            if (ids.empty()) return zrn::setBackgroundColor(design, std::nullopt, color);
            bool set = false;
            for (const auto id : ids) set = zrn::setBackgroundColor(design, id, color) || set;
            return set;
        },
        DesignChange::all(), ids, document.selection());
}

bool bringToFront(DesignDocument& document) {
    return reorderSelected(document, QStringLiteral("Bring to Front"), zrn::bringToFront);
}

bool sendToBack(DesignDocument& document) {
    return reorderSelected(document, QStringLiteral("Send to Back"), zrn::sendToBack);
}

bool canArrange(const DesignDocument& document, zrn::Arrangement arrangement) {
    return static_cast<int>(shownSelection(document).size()) >= zrn::controlsNeeded(arrangement);
}

bool arrangeSelected(DesignDocument& document, zrn::Arrangement arrangement, const zrn::TwipsRect& clientArea) {
    const std::vector<zrn::ControlId> ids = shownSelection(document);
    const auto primary = document.selection();
    if (!primary || !canArrange(document, arrangement)) return false;
    return document.editMany(
        stepText(QStringLiteral("Align"), ids),
        [&](zrn::Design& design) { return zrn::arrangeControls(design, ids, *primary, arrangement, clientArea); },
        ofControls(ids), ids, primary);
}

}  // namespace SelectionEdits
