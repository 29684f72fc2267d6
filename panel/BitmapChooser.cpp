#include "BitmapChooser.h"

#include <QFileInfo>
#include <QImage>

#include "designfile/FileIo.h"
#include "gui/Dialogs.h"
#include "document/ControlEdits.h"
#include "document/DesignDocument.h"
#include "model/ControlCharacters.h"
#include "model/DesignEdits.h"

namespace {

const QString kAttention = QStringLiteral(" Attention!");

// A picture's size in twips as a bitmap button takes it: its HIMETRIC size
// (hundredths of a millimetre, from the image's own resolution, 96 dpi when
// it has none) less 42 per cent.
zrn::TwipsPoint bitmapButtonSize(const QImage& image) {
    auto himetric = [](int pixels, int dotsPerMeter) {
        const double dpi = dotsPerMeter > 0 ? dotsPerMeter * 0.0254 : 96.0;
        return pixels * 2540.0 / dpi;
    };
    const double w = himetric(image.width(), image.dotsPerMeterX());
    const double h = himetric(image.height(), image.dotsPerMeterY());
    return {static_cast<float>(w - 0.42 * w), static_cast<float>(h - 0.42 * h)};
}

}  // namespace

void BitmapChooser::choose(QWidget* parent) {
    const zrn::PlacedControl* control = document_.selectedControl();
    if (!control || control->kind != zrn::ControlKind::BmpButton) return;
    // A button that shows a picture is offered no other; one without (also
    // one read from a file saved without a picture) always is.
    const bool showsPicture = control->text.empty() && !document_.design().bitmapFor(control->index).empty();
    if (showsPicture) return;
    const QString path = dialogs_.openFileName(parent, QStringLiteral("BMP Pictures (*.bmp)"));
    if (!path.isEmpty()) setPicture(parent, *document_.selection(), path);
}

void BitmapChooser::setPicture(QWidget* parent, zrn::ControlId id, const QString& path) {
    const zrn::PlacedControl* control = document_.control(id);
    if (!control || control->kind != zrn::ControlKind::BmpButton) return;
    // Every bitmap button has its own entry, whatever its number and
    // whether or not it had a picture before.
    const int slot = control->index;
    auto fatal = [this, parent] {
        dialogs_.message(parent, kAttention,
                         QStringLiteral("Fatal error of unspecified nature has occured.\n"
                                        "Please contact program author."),
                         Dialogs::Icon::Critical);
    };
    const std::string file = path.toStdString();
    if (zrn::hasControlCharacter(file)) {
        document_.reportRefusal(QStringLiteral(
            "The picture's path holds a control character, which a design cannot hold: rename the file."));
        return;
    }
    if (!QFileInfo::exists(path)) {
        // The slot keeps the path; the caption stays, so that another
        // picture can be chosen.
        ControlEdits::setPicturePath(document_, id, slot, file);
        dialogs_.message(parent, kAttention, QStringLiteral("File does not exist!"), Dialogs::Icon::Critical);
        return;
    }
    // A pipe or a device would never end loading: no picture.
    const QImage image = zrn::isOrdinaryFile(file) ? QImage(path) : QImage();
    // A file that is no picture is still stored, with the caption gone: the
    // button is saved as a bitmap button with that path.
    const auto size = image.isNull() ? std::nullopt : std::optional(bitmapButtonSize(image));
    ControlEdits::setPicture(document_, id, slot, file, size);
    if (!size) fatal();
}
