#include <QApplication>
#include <QIcon>
#include <QTest>

#include "GuiFixture.h"
#include "GuiTestMain.h"
#include "gui/SvgIconEngine.h"

class ProgramIconTest : public QObject {
    Q_OBJECT
private slots:
    // The main window, and every window after it, shows the program's icon
    // once the main window has been painted.
    void mainWindowTakesTheProgramIcon() {
        QVERIFY(QApplication::windowIcon().isNull());
        GuiFixture fixture;
        QTRY_VERIFY(!QApplication::windowIcon().isNull());
        const QImage expected = SvgIconEngine::icon(QStringLiteral(":/icons/zrn.svg")).pixmap(32, 32).toImage();
        QCOMPARE(fixture.main().windowIcon().pixmap(32, 32).toImage(), expected);
        QCOMPARE(fixture.main().windowHandle()->icon().pixmap(32, 32).toImage(), expected);
    }
};

ZRN_GUI_TEST_MAIN(ProgramIconTest)
#include "ProgramIconTest.moc"
