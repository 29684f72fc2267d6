#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include "GuiFixture.h"
#include "GuiTestMain.h"
#include "app/MainActions.h"
#include "canvas/ControlGestures.h"
#include "canvas/SelectionHandles.h"
#include "canvas/DesignCanvas.h"
#include "panel/Toolbox.h"

using zrn::ControlKind;

namespace {

const ControlId kButton{ControlKind::Button, 1};

// A button at 1200, 600 twips, 1215 x 375, shown unselected.
void placeButton(GuiFixture& fixture) {
    drawControl(fixture, 5, {80, 40}, {161, 65});
    Mouse::click(&fixture.canvas(), {400, 250});
}

const zrn::PlacedControl& button(GuiFixture& fixture) { return *fixture.document().control(kButton); }

// Drags a control by whole pixels, starting inside it.
void dragControl(GuiFixture& fixture, const ControlId& id, QPoint by, Qt::MouseButton mouseButton = Qt::LeftButton) {
    QWidget* widget = fixture.canvas().widgetFor(id);
    Mouse::drag(widget, {5, 5}, QPoint(5, 5) + by, mouseButton);
}

}  // namespace

class SelectMoveTest : public QObject {
    Q_OBJECT
private slots:
    void clickSelectsAndPlacesTheHandles() {
        GuiFixture fixture;
        placeButton(fixture);
        QVERIFY(!fixture.canvas().handles().visible());
        QCOMPARE(panelField(fixture, "cntrlName"), QStringLiteral("main"));
        Mouse::click(fixture.canvas().widgetFor(kButton));
        QVERIFY(fixture.canvas().handles().visible());
        const auto& handles = fixture.canvas().handles();
        QCOMPARE(handles.position(0), (zrn::TwipsPoint{1065, 465}));
        QCOMPARE(handles.position(1), (zrn::TwipsPoint{1740, 465}));
        QCOMPARE(handles.position(3), (zrn::TwipsPoint{2415, 975}));
        QCOMPARE(handles.position(6), (zrn::TwipsPoint{1065, 720}));
        QCOMPARE(handles.position(7), (zrn::TwipsPoint{2415, 720}));
        QCOMPARE(handles.handle(0)->pos(), QPoint(71, 31));
        QCOMPARE(handles.handle(3)->pos(), QPoint(161, 65));
        QCOMPARE(panelField(fixture, "cntrlName"), QStringLiteral("button1"));
        QCOMPARE(panelField(fixture, "leftP"), QStringLiteral("80"));
        QCOMPARE(panelField(fixture, "topP"), QStringLiteral("40"));
        QCOMPARE(panelField(fixture, "widthP"), QStringLiteral("81"));
        QCOMPARE(panelField(fixture, "heightP"), QStringLiteral("25"));
        QCOMPARE(fixture.canvas().widgetFor(kButton)->cursor().shape(), Qt::SizeAllCursor);
    }

    void backgroundClickShowsTheWindowButKeepsTheSelection() {
        GuiFixture fixture;
        placeButton(fixture);
        Mouse::click(fixture.canvas().widgetFor(kButton));
        Mouse::click(&fixture.canvas(), {300, 200});
        QVERIFY(!fixture.canvas().handles().visible());
        QCOMPARE(panelField(fixture, "cntrlName"), QStringLiteral("main"));
        QCOMPARE(fixture.document().selection(), std::optional<ControlId>(kButton));
    }

    void lockedClickFillsThePanelWithoutHandles() {
        GuiFixture fixture;
        placeButton(fixture);
        fixture.main().actions().formatLock->trigger();
        Mouse::click(fixture.canvas().widgetFor(kButton));
        QCOMPARE(panelField(fixture, "cntrlName"), QStringLiteral("button1"));
        QVERIFY(!fixture.canvas().handles().visible());
        fixture.main().actions().formatLock->trigger();
        QVERIFY(!fixture.main().actions().formatLock->isChecked());
        QVERIFY(!fixture.canvas().handles().visible());
    }

    void clickedRadioButtonStaysUnchosen() {
        GuiFixture fixture;
        drawControl(fixture, 7, {10, 10}, {100, 30});
        auto* radio = qobject_cast<QRadioButton*>(fixture.canvas().widgetFor({ControlKind::RadioButton, 1}));
        radio->setChecked(true);
        Mouse::click(radio);
        QVERIFY(!radio->isChecked());
        QCOMPARE(panelField(fixture, "cntrlName"), QStringLiteral("radiobutton1"));
    }

    void runModeClicksChangeNothing() {
        GuiFixture fixture;
        placeButton(fixture);
        fixture.main().enterRunMode();
        QVERIFY(!fixture.canvas().gridShown());
        Mouse::click(fixture.canvas().widgetFor(kButton));
        dragControl(fixture, kButton, {20, 20});
        QVERIFY(!fixture.canvas().handles().visible());
        QCOMPARE(panelField(fixture, "cntrlName"), QStringLiteral("main"));
        QCOMPARE(button(fixture).left, 1200.0f);
        fixture.main().leaveRunMode();
        QVERIFY(fixture.canvas().gridShown());
        QVERIFY(!fixture.canvas().handles().visible());
    }

    void dragMovesWithTheGrabOffset_data() {
        QTest::addColumn<bool>("snap");
        QTest::addColumn<float>("left");
        QTest::addColumn<float>("top");
        QTest::newRow("free") << false << 1545.0f << 705.0f;
        QTest::newRow("snapped") << true << 1500.0f << 700.0f;
    }

    void dragMovesWithTheGrabOffset() {
        QFETCH(bool, snap);
        QFETCH(float, left);
        QFETCH(float, top);
        GuiFixture fixture;
        placeButton(fixture);
        Mouse::click(fixture.canvas().widgetFor(kButton));
        fixture.main().actions().formatSnap->setChecked(snap);
        dragControl(fixture, kButton, {23, 7});
        QCOMPARE(button(fixture).left, left);
        QCOMPARE(button(fixture).top, top);
        QWidget* widget = fixture.canvas().widgetFor(kButton);
        QCOMPARE(widget->pos(), QPoint(static_cast<int>(left) / 15, static_cast<int>(top) / 15));
        // Selected at the drop, and the panel follows the move.
        QVERIFY(fixture.canvas().handles().visible());
        QCOMPARE(fixture.canvas().handles().position(0).x, left - 135);
        QCOMPARE(panelField(fixture, "leftP"), QString::number(static_cast<int>(left) / 15));
    }

    void negativePositionsSnapUpward() {
        GuiFixture fixture;
        placeButton(fixture);
        fixture.arrange([](zrn::Design& design) { design.findControl(kButton.kind, kButton.index)->left = 80; });
        fixture.main().actions().formatSnap->setChecked(true);
        dragControl(fixture, kButton, {-10, 0});  // to -70 twips
        QCOMPARE(button(fixture).left, 0.0f);
    }

    void lockRightButtonAndSmallMovesDoNotMove() {
        GuiFixture fixture;
        placeButton(fixture);
        dragControl(fixture, kButton, {30, 30}, Qt::RightButton);
        QCOMPARE(button(fixture).left, 1200.0f);
        dragControl(fixture, kButton, {1, 0});  // under two pixels: a click
        QCOMPARE(button(fixture).left, 1200.0f);
        dragControl(fixture, kButton, {0, 2});  // two pixels already move
        QCOMPARE(button(fixture).top, 600.0f + 30.0f);
        dragControl(fixture, kButton, {0, -2});
        fixture.main().actions().formatLock->setChecked(true);
        dragControl(fixture, kButton, {30, 30});
        QCOMPARE(button(fixture).left, 1200.0f);
        QCOMPARE(fixture.canvas().widgetFor(kButton)->toolTip(), QStringLiteral("  80,40  "));
    }

    void positionTipLeavesOutTheMenuStrip() {
        zrn::PlacedControl control;
        control.left = 990;
        control.top = 950;
        QCOMPARE(ControlGestures::positionText(control, true), QStringLiteral("  66,40  "));
        QCOMPARE(ControlGestures::positionText(control, false), QStringLiteral("  66,63  "));
        control.left = -150;
        QCOMPARE(ControlGestures::positionText(control, false), QStringLiteral("  -10,63  "));

        GuiFixture fixture;
        placeButton(fixture);
        QWidget* widget = fixture.canvas().widgetFor(kButton);
        Mouse::move(widget, {3, 3});
        QCOMPARE(widget->toolTip(), QStringLiteral("  80,40  "));
        fixture.main().enterRunMode();
        Mouse::move(widget, {4, 4});
        QVERIFY(widget->toolTip().isEmpty());
    }

    void groupboxFollowsInHundredTwipJumps() {
        GuiFixture fixture;
        drawControl(fixture, 4, {40, 40}, {140, 100});
        const ControlId group{ControlKind::GroupBox, 1};
        fixture.main().actions().formatSnap->setChecked(true);
        QWidget* widget = fixture.canvas().widgetFor(group);
        Mouse::press(widget, {5, 5});
        Mouse::moveHeld(widget, {17, 5});  // 600 + 180 twips: snaps to 800
        QCOMPARE(widget->x(), 800 / 15);
        Mouse::moveHeld(widget, {13, 5});  // 600 + 120: back to 700
        QCOMPARE(widget->x(), 700 / 15);
        QCOMPARE(fixture.document().control(group)->left, 600.0f);  // the design waits for the release
        Mouse::release(widget, {13, 5});
        QCOMPARE(fixture.document().control(group)->left, 700.0f);
        QVERIFY(fixture.canvas().handles().visible());
        QCOMPARE(fixture.document().selection(), std::optional<ControlId>(group));
    }
};

ZRN_GUI_TEST_MAIN(SelectMoveTest)
#include "SelectMoveTest.moc"
