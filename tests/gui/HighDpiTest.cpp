#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTest>

#include "GuiFixture.h"
#include "OffscreenHome.h"
#include "canvas/DesignCanvas.h"
#include "codegen/GenerateCode.h"
#include "gui/ColorMapping.h"
#include "panel/Toolbox.h"

namespace {

const QString kDesign = QStringLiteral(ZRN_GUI_DATA "/two-buttons.zrn");

// What one run at a scale shows and keeps of the design: the canvas with
// its grid, menu strip and a selected control's handles, the toolbox, and
// the design's twips and the program's pixels as the files would hold them.
void shoot(const QString& folder) {
    GuiFixture fixture(kDesign);
    fixture.arrange([](zrn::Design& d) {
        d.menuStripShown = true;
        d.menu(0, 0) = "&File";
        d.menu(0, 1) = "&New";
    });
    const auto& first = fixture.document().design().controls.front();
    fixture.document().select(ControlId{first.kind, first.index});
    fixture.canvas().grab().toImage().save(QDir(folder).filePath(QStringLiteral("canvas.png")));
    fixture.main().toolbox().grab().toImage().save(QDir(folder).filePath(QStringLiteral("toolbox.png")));
    const auto output = zrn::generateCode(fixture.document().design(), "DATE");
    QFile files(QDir(folder).filePath(QStringLiteral("files.txt")));
    files.open(QIODevice::WriteOnly);
    files.write(QByteArray::fromStdString(output.program + output.designText));
}

// How far two images of one size are apart: the mean difference of their
// channels, 0 to 255.
double meanDifference(const QImage& a, const QImage& b) {
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    return sum / (3.0 * a.width() * a.height());
}

}  // namespace

// One design at QT_SCALE_FACTOR 1 (this process) and 2 (a second run of
// this program): the same picture, twice as many pixels and as sharp, and
// the same twips and program.
class HighDpiTest : public QObject {
    Q_OBJECT
private slots:
    void theDesignLooksTheSameAndStaysSharpAtScaleTwo() {
        QTemporaryDir single, doubled;
        shoot(single.path());
        QProcess second;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("2"));
        second.setProcessEnvironment(environment);
        second.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--shoot"), doubled.path()});
        QVERIFY(second.waitForFinished(60000));
        QCOMPARE(second.exitCode(), 0);

        // The design's twips and the program's pixels do not depend on the screen.
        const QByteArray files = contentsOf(QDir(single.path()).filePath(QStringLiteral("files.txt")));
        QVERIFY(files.contains("#main.button1, \"OK\""));
        QCOMPARE(contentsOf(QDir(doubled.path()).filePath(QStringLiteral("files.txt"))), files);

        for (const char* name : {"canvas.png", "toolbox.png"}) {
            const QImage one(QDir(single.path()).filePath(QLatin1String(name)));
            const QImage two(QDir(doubled.path()).filePath(QLatin1String(name)));
            QVERIFY(!one.isNull());
            QCOMPARE(two.size(), one.size() * 2);
            // In proportion: scaled back down, the same picture (texts are
            // hinted differently at each size, hence the tolerance).
            const QImage down = two.scaled(one.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            const double apart =
                meanDifference(one.convertToFormat(QImage::Format_RGB32), down.convertToFormat(QImage::Format_RGB32));
            QVERIFY2(apart < 6, qPrintable(QStringLiteral("%1 differs by %2").arg(QLatin1String(name)).arg(apart)));
        }

        // Sharp: a grid dot fills exactly its 2 x 2 device pixels, with the
        // background right beside it, not a blur over its neighbours.
        const QImage canvas(QDir(doubled.path()).filePath(QStringLiteral("canvas.png")));
        const QRgb dot = gridDotColor(0xFFFFFF).rgb();  // the design's background is white
        const QRgb background = canvas.pixel(2 * 200 + 8, 2 * 200 + 8);
        QCOMPARE(canvas.pixel(2 * 200, 2 * 200), dot);
        QCOMPARE(canvas.pixel(2 * 200 + 1, 2 * 200 + 1), dot);
        QCOMPARE(canvas.pixel(2 * 200 + 2, 2 * 200), background);
        QCOMPARE(canvas.pixel(2 * 200, 2 * 200 + 2), background);
        QVERIFY(background != dot);
    }
};

int main(int argc, char** argv) {
    const OffscreenHome home;
    QApplication application(argc, argv);
    OffscreenHome::nameApplication();
    if (argc == 3 && QByteArray(argv[1]) == "--shoot") {
        shoot(QString::fromLocal8Bit(argv[2]));
        return 0;
    }
    HighDpiTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "HighDpiTest.moc"
