#include "SvgPicture.h"

#include <QImageReader>

QSize svgNaturalSize(const QString& path) {
    QImageReader reader(path, "svg");
    return reader.canRead() ? reader.size() : QSize();
}

QImage drawSvgPicture(const QString& path, const QSize& size) {
    QImageReader reader(path, "svg");
    if (!reader.canRead()) return {};
    const QSize natural = reader.size();
    const QSize actual = natural.isNull() ? QSize() : natural.scaled(size, Qt::KeepAspectRatio);
    if (actual.isEmpty()) return {};
    reader.setScaledSize(actual);
    // The plugin draws on a transparent ground, premultiplied.
    return reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QByteArray storedPictureBytes(const QImage& picture) {
    const QImage pixels = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QByteArray bytes;
    const qsizetype rowBytes = qsizetype(pixels.width()) * 4;
    for (int y = 0; y < pixels.height(); ++y)
        bytes.append(reinterpret_cast<const char*>(pixels.constScanLine(y)), rowBytes);
    return bytes;
}

QImage storedPicture(const QByteArray& bytes, int side) {
    if (side <= 0 || bytes.size() != qsizetype(side) * side * 4) return {};
    const QImage shared(reinterpret_cast<const uchar*>(bytes.constData()), side, side, side * 4,
                        QImage::Format_ARGB32_Premultiplied);
    // A copy of its own: the bytes go when the caller's array does.
    return shared.copy();
}
