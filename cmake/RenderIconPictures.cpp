// Renders the designer's square SVG icons into pictures at the pixel sizes
// its window asks for first, with the same drawing code the designer runs,
// so that a start draws no SVG.
//
//   render_icon_pictures OUT_FOLDER SIDES FILE.svg...
//
// SIDES is a comma-separated list of sides in pixels; each file gives
// OUT_FOLDER/<name>-<side>.argb for each side (gui/SvgPicture.h says what
// it holds).

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <cstdio>

#include "gui/SvgPicture.h"

int main(int argc, char* argv[]) {
    // The drawings' texts need the font database, which needs an application.
    QGuiApplication application(argc, argv);
    if (argc < 4) {
        std::fprintf(stderr, "usage: render_icon_pictures OUT_FOLDER SIDES FILE.svg...\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    QList<int> sides;
    for (const QString& side : QString::fromLatin1(argv[2]).split(QLatin1Char(','))) {
        bool number = false;
        sides.append(side.toInt(&number));
        if (!number || sides.last() <= 0) {
            std::fprintf(stderr, "render_icon_pictures: %s is no side in pixels\n", qPrintable(side));
            return 2;
        }
    }
    for (int i = 3; i < argc; ++i) {
        const QString file = QString::fromLocal8Bit(argv[i]);
        const QSize natural = svgNaturalSize(file);
        if (natural.isEmpty() || natural.width() != natural.height()) {
            std::fprintf(stderr, "render_icon_pictures: %s is no square drawing\n", qPrintable(file));
            return 1;
        }
        for (const int side : sides) {
            const QString name = QStringLiteral("%1-%2.argb").arg(QFileInfo(file).completeBaseName()).arg(side);
            QFile picture(out.filePath(name));
            const QByteArray bytes = storedPictureBytes(drawSvgPicture(file, QSize(side, side)));
            if (!picture.open(QIODevice::WriteOnly) || picture.write(bytes) != bytes.size() || !picture.flush()) {
                std::fprintf(stderr, "render_icon_pictures: %s could not be written\n", qPrintable(picture.fileName()));
                return 1;
            }
        }
    }
    return 0;
}
