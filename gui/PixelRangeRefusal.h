#pragma once

#include <QString>

#include "model/Arrange.h"

// What the user is told when a field's pixels are out of its range, typed
// into the panel or brought in by a paste.
inline QString pixelRangeRefusal(zrn::GeometryField field, zrn::PixelRange range) {
    return QStringLiteral("%1 takes a whole number of pixels from %2 to %3.")
        .arg(QString::fromLatin1(zrn::fieldName(field)))
        .arg(range.lowest)
        .arg(range.most);
}
