#include <QDir>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QTest>

#include "GuiTestMain.h"
#include "gui/SvgIconEngine.h"

class SvgIconTest : public QObject {
    Q_OBJECT
private slots:
    // Every icon of the designer, in every mode, at the sizes the window
    // uses and others, on ordinary and high-density screens: the same
    // pixels as Qt's own SVG icon engine draws.
    void drawsWhatQtsSvgEngineDraws() {
        const QStringList files = QDir(QStringLiteral(":/icons")).entryList({QStringLiteral("*.svg")});
        QVERIFY(files.size() > 40);
        for (const QString& file : files) {
            const QString path = QStringLiteral(":/icons/") + file;
            const QIcon qts(path);
            const QIcon ours = SvgIconEngine::icon(path);
            QVERIFY(!ours.isNull());
            for (const int pixels : {16, 24, 32, 41})
                for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected})
                    for (const qreal ratio : {1.0, 2.0}) {
                        const QSize size(pixels, pixels);
                        const QPixmap expected = qts.pixmap(size, ratio, mode);
                        const QPixmap drawn = ours.pixmap(size, ratio, mode);
                        QVERIFY2(!drawn.isNull(), qPrintable(file));
                        QCOMPARE(drawn.devicePixelRatio(), expected.devicePixelRatio());
                        QVERIFY2(drawn.toImage() == expected.toImage(),
                                 qPrintable(QStringLiteral("%1 at %2 px, mode %3, ratio %4")
                                                .arg(file)
                                                .arg(pixels)
                                                .arg(mode)
                                                .arg(ratio)));
                    }
            QCOMPARE(ours.actualSize(QSize(50, 20)), qts.actualSize(QSize(50, 20)));
            // Painted into a rectangle, as the toolbox paints its tools.
            for (const qreal ratio : {1.0, 2.0}) {
                QImage expected(QSize(30, 30) * ratio, QImage::Format_ARGB32_Premultiplied);
                expected.setDevicePixelRatio(ratio);
                expected.fill(Qt::transparent);
                QImage drawn = expected;
                QPainter qtsPainter(&expected);
                qts.paint(&qtsPainter, 3, 3, 24, 24);
                qtsPainter.end();
                QPainter ourPainter(&drawn);
                ours.paint(&ourPainter, 3, 3, 24, 24);
                ourPainter.end();
                QVERIFY2(drawn == expected, qPrintable(QStringLiteral("%1 painted at ratio %2").arg(file).arg(ratio)));
            }
        }
    }

    // The pictures the build rendered for the sizes the window asks for
    // first are what Qt's engine draws at those sizes, in the boxes the tool
    // bars ask for too (wider than high).
    void picturesRenderedAtBuildTimeAreQtsPictures() {
        const QStringList pictures = QDir(QStringLiteral(":/icons/pictures")).entryList();
        QVERIFY(pictures.size() > 40);
        for (const QString& picture : pictures) {
            const qsizetype dash = picture.lastIndexOf(QLatin1Char('-'));
            const QString path = QStringLiteral(":/icons/%1.svg").arg(picture.left(dash));
            const int side = picture.mid(dash + 1).chopped(QStringLiteral(".argb").size()).toInt();
            QVERIFY2(side > 0, qPrintable(picture));
            const QIcon qts(path);
            const QIcon ours = SvgIconEngine::icon(path);
            for (const QSize box : {QSize(side, side), QSize(side + 2, side), QSize(side, side + 3)})
                for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled}) {
                    QCOMPARE(ours.actualSize(box, mode), qts.actualSize(box, mode));
                    QVERIFY2(ours.pixmap(box, 1.0, mode).toImage() == qts.pixmap(box, 1.0, mode).toImage(),
                             qPrintable(QStringLiteral("%1 in %2 x %3, mode %4")
                                            .arg(picture)
                                            .arg(box.width())
                                            .arg(box.height())
                                            .arg(mode)));
                }
        }
    }

    // A file that is not there makes an icon that draws nothing, as Qt's
    // does.
    void missingFileDrawsNothing() {
        const QIcon ours = SvgIconEngine::icon(QStringLiteral(":/icons/no-such-icon.svg"));
        QVERIFY(ours.pixmap(16, 16).isNull());
        QVERIFY(QIcon(QStringLiteral(":/icons/no-such-icon.svg")).pixmap(16, 16).isNull());
    }
};

ZRN_GUI_TEST_MAIN(SvgIconTest)
#include "SvgIconTest.moc"
