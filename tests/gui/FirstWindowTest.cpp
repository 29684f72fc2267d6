#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QTest>

#include "GuiFixture.h"
#include "GuiTestMain.h"
#include "app/WindowPlacement.h"
#include "canvas/DesignerSubWindow.h"
#include "canvas/DesignCanvas.h"
#include "panel/PropertyPanel.h"

// The first start: a window with room for the start-up design, the toolbox
// and the whole property panel, as far as the screen allows.
class FirstWindowTest : public QObject {
    Q_OBJECT
private slots:
    void theFirstWindowShowsEverythingWithoutScrollBars() {
        GuiFixture fixture({}, true);
        MainWindow& window = fixture.main();
        const QRect screen = window.screen()->availableGeometry();
        const QRect placed = WindowPlacement::onScreen(window.roomySize(), screen);
        QCOMPARE(window.pos(), placed.topLeft());
        QCOMPARE(window.size(), placed.size());
        QVERIFY2(window.size() == window.roomySize(), "the test screen has room for the whole window");
        QVERIFY(screen.contains(window.frameGeometry()));
        const PropertyPanel& panel = window.panel();
        QVERIFY(!window.findChild<QScrollBar*>(QStringLiteral("VScroll1"))->isVisible());
        QVERIFY(panel.height() >= panel.sizeHint().height());
        for (const auto* area : window.findChildren<QAbstractScrollArea*>()) {
            if (!area->isVisible()) continue;
            QVERIFY2(!area->verticalScrollBar()->isVisible(), qPrintable(area->objectName()));
            QVERIFY2(!area->horizontalScrollBar()->isVisible(), qPrintable(area->objectName()));
        }
        const QWidget* frame = fixture.canvas().frame();
        QVERIFY(window.rect().contains(QRect(frame->mapTo(&window, QPoint(0, 0)), frame->size())));
        // The panel reaches down to the bottom of the strip.
        QVERIFY(panel.parentWidget()->height() - panel.geometry().bottom() < 8);
    }

    void theWindowIsPlacedOnTheScreen_data() {
        QTest::addColumn<QSize>("wanted");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QRect>("placed");
        QTest::newRow("room to spare") << QSize(700, 760) << QRect(0, 0, 1600, 1000) << QRect(66, 66, 700, 760);
        QTest::newRow("panel beside the screen's panel")
            << QSize(700, 760) << QRect(0, 40, 1600, 960) << QRect(66, 106, 700, 760);
        QTest::newRow("moved up to fit") << QSize(700, 760) << QRect(0, 0, 1024, 840) << QRect(66, 32, 700, 760);
        QTest::newRow("too low: as high as the area allows")
            << QSize(700, 760) << QRect(0, 0, 1024, 600) << QRect(66, 0, 700, 552);
        QTest::newRow("too narrow") << QSize(700, 760) << QRect(0, 0, 640, 1000) << QRect(0, 66, 624, 760);
    }

    void theWindowIsPlacedOnTheScreen() {
        QFETCH(QSize, wanted);
        QFETCH(QRect, available);
        QFETCH(QRect, placed);
        QCOMPARE(WindowPlacement::onScreen(wanted, available), placed);
    }

    void storedPlacementWinsOnLaterStarts() {
        GuiFixture fixture;
        QSettings store;
        store.setValue(QStringLiteral("Settings/MainWidth"), QStringLiteral("9000"));
        store.setValue(QStringLiteral("Settings/MainHeight"), QStringLiteral("6000"));
        store.setValue(QStringLiteral("Settings/MainLeft"), QStringLiteral("1500"));
        store.setValue(QStringLiteral("Settings/MainTop"), QStringLiteral("1500"));
        MainWindow later(
            Platform{fixture.dialogs, fixture.launcher, ProgramFolders::beside(fixture.programFolder.path())});
        later.startUp({});
        QCOMPARE(later.pos(), QPoint(100, 100));
        QCOMPARE(later.size(), QSize(600, 400));
    }
};

ZRN_GUI_TEST_MAIN(FirstWindowTest)
#include "FirstWindowTest.moc"
