#include <QFile>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "GuiFixture.h"
#include "GuiTestMain.h"
#include "app/MainActions.h"
#include "canvas/MenuPreviewStrip.h"
#include "canvas/DesignCanvas.h"
#include "model/MenuStrip.h"

namespace {

// Six titles whose labels do not fit in the 3000 twips the file asks for.
const QByteArray kSixMenus =
    "0/-2147483633/16777215/16777215/16777215/16777215/\r\n"
    "3000/3000\r\n"
    "Menu/&File/New/Exit/\r\n"
    "Menu/&Edit/Cut/\r\n"
    "Menu/&View/\r\n"
    "Menu/&Options/\r\n"
    "Menu/&Window/\r\n"
    "Menu/&Help/About/\r\n"
    "button/1/600/950/1695/495/Button1/\r\n"
    "Six menus/window/MS Sans Serif/\r\n";

// The program's second line is its banner, which carries the time of writing.
QByteArray withoutBanner(QByteArray program) {
    QList<QByteArray> lines = program.split('\n');
    if (lines.size() > 1) lines.removeAt(1);
    return lines.join('\n');
}

QByteArray zrnGen(const QStringList& arguments) {
    QProcess process;
    process.start(QStringLiteral(ZRN_GEN), arguments);
    if (!process.waitForFinished() || process.exitCode() != 0) return QByteArray();
    return process.readAllStandardOutput();
}

}  // namespace

class MenuTitleWidthTest : public QObject {
    Q_OBJECT
private slots:
    void openThenSaveWritesWhatZrnGenWrites() {
        QTemporaryDir folder;
        const QString design = folder.filePath(QStringLiteral("six.zrn"));
        QFile file(design);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(kSixMenus);
        file.close();
        const QByteArray program = zrnGen({design});
        const QByteArray designText = zrnGen({QStringLiteral("--design"), design});
        QVERIFY(!program.isEmpty() && !designText.isEmpty());

        GuiFixture fixture;
        fixture.dialogs.openNames.enqueue(design);
        fixture.main().actions().fileOpen->trigger();
        fixture.main().actions().fileSave->trigger();
        QVERIFY(fixture.dialogs.unplanned.isEmpty());

        const QByteArray savedDesign = contentsOf(design);
        QCOMPARE(savedDesign, designText);
        QVERIFY(savedDesign.startsWith("0/-2147483633/16777215/16777215/16777215/16777215/\r\n4935/3000\r\n"));
        const QByteArray savedProgram = contentsOf(folder.filePath(QStringLiteral("six.bas")));
        QCOMPARE(withoutBanner(savedProgram), withoutBanner(program));
        QVERIFY(savedProgram.contains("WindowWidth = 329 : WindowHeight = 200\r\n"));
    }

    void labelsAreAsWideAsTheRuleAndKeepTheirBlanks() {
        GuiFixture fixture;
        // Label widths in pixels: the shown characters' advances in 192ths
        // of a pixel, rounded, plus 5.
        const struct {
            const char* title;
            int pixels;
        } titles[] = {
            {"&Options", 42},      // 7058
            {"A   B", 28},         // 4439
            {"A B", 22},           // 3301
            {"Save && Exit", 60},  // 10586
            {"\xce\xa9", 9},       // not in Windows-1252: .notdef, 748
        };
        fixture.arrange([&titles](zrn::Design& changed) {
            for (int m = 0; m < 5; ++m) changed.menu(m, 0) = titles[m].title;
            zrn::showMenu(changed);
        });

        const MenuPreviewStrip& strip = fixture.canvas().menuStrip();
        const QFont font = strip.title(0)->font();
        QCOMPARE(QFontInfo(font).family(), QStringLiteral("Liberation Sans"));
        QCOMPARE(font.pointSize(), 8);
        int left = 6;
        for (int m = 0; m < zrn::kMenuCount; ++m) {
            const QLabel* label = strip.title(m);
            const int pixels = m < 5 ? titles[m].pixels : 5;
            QCOMPARE(label->x(), left);
            QCOMPARE(label->width(), pixels);
            left += pixels + 14;
        }
        // The drawn text fits its label.
        for (int m = 0; m < 5; ++m) {
            const QString shown = QString::fromStdString(zrn::visibleTitleText(titles[m].title));
            QVERIFY(QFontMetricsF(font).horizontalAdvance(shown) <= strip.title(m)->width());
        }
        // Every blank is shown: "A   B" is two blanks wider than "A B".
        const int blanks = strip.title(1)->sizeHint().width() - strip.title(2)->sizeHint().width();
        const int twoBlanks = strip.title(1)->fontMetrics().horizontalAdvance(QStringLiteral("  "));
        QVERIFY2(qAbs(blanks - twoBlanks) <= 1, qPrintable(QStringLiteral("%1 vs %2").arg(blanks).arg(twoBlanks)));
    }
};

ZRN_GUI_TEST_MAIN(MenuTitleWidthTest)
#include "MenuTitleWidthTest.moc"
