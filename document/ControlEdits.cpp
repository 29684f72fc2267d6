#include "ControlEdits.h"

#include "DesignDocument.h"
#include "model/ControlNames.h"
#include "model/ControlOrder.h"

namespace ControlEdits {

namespace {

QString pictureText(zrn::ControlId id) { return QStringLiteral("Set Picture of %1").arg(DesignDocument::nameOf(id)); }

}  // namespace

std::optional<zrn::ControlId> draw(DesignDocument& document, zrn::ControlKind kind,
                                   const zrn::CreationGesture& gesture) {
    const auto index = document.design().lowestFreeIndex(kind);
    if (!index) return std::nullopt;
    const zrn::ControlId id{kind, *index};
    const bool snap = document.snapToGrid();
    document.edit(
        QStringLiteral("Draw %1").arg(DesignDocument::nameOf(id)),
        [kind, &gesture, snap](zrn::Design& design) {
            return zrn::createControl(design, kind, gesture, snap).has_value();
        },
        DesignChange::ofControl(id), id);
    return id;
}

bool typeIn(DesignDocument& document, zrn::ControlId id, const std::string& text) {
    return document.edit(
        QStringLiteral("Type in %1").arg(DesignDocument::nameOf(id)),
        [id, &text](zrn::Design& design) { return zrn::setControlText(design, id, text); }, DesignChange::ofControl(id),
        id, EditMerge::Typing);
}

bool rename(DesignDocument& document, zrn::ControlId id, const std::string& name) {
    return document.edit(
        QStringLiteral("Rename %1").arg(DesignDocument::nameOf(id)),
        [id, &name](zrn::Design& design) { return zrn::setControlName(design, id.kind, id.index, name); },
        DesignChange::ofControl(id), id);
}

bool moveToTabPlace(DesignDocument& document, zrn::ControlId id, size_t place) {
    return document.edit(
        QStringLiteral("Set Tab Order of %1").arg(DesignDocument::nameOf(id)),
        [id, place](zrn::Design& design) { return zrn::moveToPlace(design, id, place); }, DesignChange::ofOrder(), id);
}

bool setPicture(DesignDocument& document, zrn::ControlId id, int slot, const std::string& path,
                std::optional<zrn::TwipsPoint> pictureSize) {
    return document.edit(
        pictureText(id), [&](zrn::Design& design) { return zrn::setBitmap(design, id, slot, path, pictureSize); },
        DesignChange::ofControl(id), id);
}

bool setPicturePath(DesignDocument& document, zrn::ControlId id, int slot, const std::string& path) {
    return document.edit(
        pictureText(id),
        [slot, &path](zrn::Design& design) {
            zrn::setBitmapPath(design, slot, path);
            return true;
        },
        DesignChange::ofControl(id), id);
}

}  // namespace ControlEdits
