#include "SvgPicture.h"

#include <QPainter>
#include <QSvgRenderer>

QImage drawSvgPicture(QSvgRenderer& renderer, const QSize& size) {
    if (!renderer.isValid()) return {};
    const QSize natural = renderer.defaultSize();
    const QSize actual = natural.isNull() ? QSize() : natural.scaled(size, Qt::KeepAspectRatio);
    if (actual.isEmpty()) return {};
    QImage image(actual, QImage::Format_ARGB32_Premultiplied);
    image.fill(0x00000000);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    return image;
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
