#pragma once

#include <QByteArray>
#include <QImage>

class QSvgRenderer;

// One picture of an SVG drawing, as Qt's SVG icon engine draws it: the
// drawing scaled into size keeping its proportions, on a transparent
// ground. Null when the drawing is not valid or the size leaves no pixel.
// The designer draws its icons with it while it runs, and the build with it
// renders the pictures the window asks for first (cmake/IconPictures.cmake),
// so both give the same pixels.
QImage drawSvgPicture(QSvgRenderer& renderer, const QSize& size);

// A square picture as the build stores it: its pixels, row by row, as
// premultiplied ARGB words in this machine's byte order, nothing else, so
// that reading it back is a copy with nothing decoded.
QByteArray storedPictureBytes(const QImage& picture);
// The picture of side x side pixels those bytes hold, or a null image when
// they are not that many.
QImage storedPicture(const QByteArray& bytes, int side);
