#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// An SVG drawing's own size, or an empty size when the file holds no valid
// drawing.
QSize svgNaturalSize(const QString& path);
// One picture of an SVG drawing, as Qt's SVG icon engine draws it: the
// drawing scaled into size keeping its proportions, on a transparent
// ground. Null when the drawing is not valid or the size leaves no pixel.
// The designer draws its icons with it while it runs, and the build with it
// renders the pictures the window asks for first (cmake/IconPictures.cmake),
// so both give the same pixels. Drawn by Qt's SVG image plugin, so that the
// SVG library loads only when a picture is drawn, not at every start.
QImage drawSvgPicture(const QString& path, const QSize& size);

// A square picture as the build stores it: its pixels, row by row, as
// premultiplied ARGB words in this machine's byte order, nothing else, so
// that reading it back is a copy with nothing decoded.
QByteArray storedPictureBytes(const QImage& picture);
// The picture of side x side pixels those bytes hold, or a null image when
// they are not that many.
QImage storedPicture(const QByteArray& bytes, int side);
