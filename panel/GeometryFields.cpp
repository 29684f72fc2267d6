#include "GeometryFields.h"

#include <QLineEdit>
#include <optional>

#include "document/DesignDocument.h"
#include "document/SelectionEdits.h"
#include "document/WindowEdits.h"
#include "gui/PixelRangeRefusal.h"
#include "gui/TwipsLayout.h"

namespace {

using F = zrn::GeometryField;

constexpr F kFields[] = {F::Left, F::Top, F::Width, F::Height};
QString pixelText(double twips) { return QString::number(shownPixels(zrn::roundHalfEven(twips))); }

float valueOf(const zrn::PlacedControl& control, F field, float strip) {
    switch (field) {
        case F::Left:
            return control.left;
        case F::Top:
            return control.top - strip;
        case F::Width:
            return control.width;
        case F::Height:
            return control.height;
    }
    return 0;
}

}  // namespace

GeometryFields::GeometryFields(DesignDocument& document, std::array<QLineEdit*, 4> boxes, QObject* parent)
    : QObject(parent), document_(document), boxes_(boxes) {
    for (const F field : kFields)
        connect(box(field), &QLineEdit::editingFinished, this, [this, field] { apply(field); });
}

void GeometryFields::showWindow() {
    const zrn::Design& design = document_.design();
    // The canvas window always stands at the document area's corner.
    for (const F field : {F::Left, F::Top}) {
        box(field)->setText(QStringLiteral("0"));
        box(field)->setReadOnly(true);
    }
    box(F::Width)->setText(pixelText(design.width));
    box(F::Height)->setText(pixelText(design.height));
    for (const F field : {F::Width, F::Height}) box(field)->setReadOnly(document_.runMode());
}

void GeometryFields::showControls(const std::vector<zrn::ControlId>& ids) {
    const float strip = document_.hasMenuBar() ? zrn::kMenuStripTwips : 0.0f;
    for (const F field : kFields) {
        std::optional<QString> shared;
        bool agree = true;
        for (const auto id : ids) {
            const zrn::PlacedControl* control = document_.control(id);
            if (!control) continue;
            const QString text = pixelText(valueOf(*control, field, strip));
            agree = agree && (!shared || *shared == text);
            shared = text;
        }
        box(field)->setText(agree && shared ? *shared : QString());
        // Locked controls are neither moved nor resized.
        box(field)->setReadOnly(document_.lockControls() || document_.runMode());
    }
}

void GeometryFields::showCanvasSize(float widthTwips, float heightTwips) {
    box(F::Height)->setText(pixelText(heightTwips));
    box(F::Width)->setText(pixelText(widthTwips));
}

void GeometryFields::apply(F field) {
    QLineEdit* edited = box(field);
    if (edited->isReadOnly() || !edited->isModified()) return;
    edited->setModified(false);
    bool number = false;
    const int pixels = edited->text().trimmed().toInt(&number);
    const std::vector<zrn::ControlId> ids = SelectionEdits::shownSelection(document_);
    const zrn::PixelRange range = ids.empty() ? zrn::windowFieldRange(field) : zrn::controlFieldRange(field);
    bool changed = false;
    if (!number || pixels < range.lowest || pixels > range.most) {
        document_.reportRefusal(pixelRangeRefusal(field, range));
    } else if (ids.empty()) {
        const float twips = static_cast<float>(pixels * zrn::kTwipsPerPixel);
        const zrn::Design& design = document_.design();
        const float width = field == F::Width ? twips : design.width;
        const float height = field == F::Height ? twips : design.height;
        changed = WindowEdits::resize(document_, width, height);
    } else {
        const float strip = field == F::Top && document_.hasMenuBar() ? zrn::kMenuStripTwips : 0.0f;
        const float twips = static_cast<float>(pixels * zrn::kTwipsPerPixel) + strip;
        changed = SelectionEdits::setGeometryField(document_, ids, field, twips);
    }
    // Refused, or taken by none of the controls: the field shows the design.
    if (!changed) {
        if (ids.empty())
            showWindow();
        else
            showControls(ids);
    }
}
