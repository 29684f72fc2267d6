#include <QAction>
#include <QImage>
#include <QTest>
#include <QUndoStack>

#include "GuiFixture.h"
#include "GuiTestMain.h"
#include "app/MainActions.h"
#include "app/OrderActions.h"
#include "canvas/TabOrderOverlay.h"
#include "canvas/DesignCanvas.h"

using zrn::ControlKind;

namespace {

constexpr int kButtonTool = 5;

// Three overlapping buttons, drawn in order.
std::vector<ControlId> threeButtons(GuiFixture& fixture) {
    return {drawSelected(fixture, kButtonTool, {10, 10}, {110, 50}),
            drawSelected(fixture, kButtonTool, {40, 30}, {140, 70}),
            drawSelected(fixture, kButtonTool, {70, 50}, {170, 90})};
}

std::vector<int> order(GuiFixture& fixture) {
    std::vector<int> indices;
    for (const auto& control : fixture.document().design().controls) indices.push_back(control.index);
    return indices;
}

// Whether the widgets lie on the canvas bottom to top as listed.
bool stackedAs(GuiFixture& fixture, const std::vector<ControlId>& ids) {
    const QObjectList& children = fixture.canvas().children();
    for (size_t i = 1; i < ids.size(); ++i)
        if (children.indexOf(fixture.canvas().widgetFor(ids[i - 1])) >
            children.indexOf(fixture.canvas().widgetFor(ids[i])))
            return false;
    return true;
}

}  // namespace

class OrderTest : public QObject {
    Q_OBJECT
private slots:
    void bringToFrontAndSendToBackAreOneStepEach() {
        GuiFixture fixture;
        const auto ids = threeButtons(fixture);
        OrderActions& actions = fixture.main().orderActions();
        QUndoStack& undo = fixture.document().undoStack();
        const int steps = undo.count();

        Mouse::click(fixture.canvas().widgetFor(ids[0]), {5, 5});
        actions.bringToFront()->trigger();
        QCOMPARE(order(fixture), (std::vector<int>{2, 3, 1}));
        QVERIFY(stackedAs(fixture, {ids[1], ids[2], ids[0]}));
        QCOMPARE(undo.count(), steps + 1);
        QCOMPARE(undo.undoText(), QStringLiteral("Bring to Front"));

        Mouse::click(fixture.canvas().widgetFor(ids[2]), {90, 30});
        actions.sendToBack()->trigger();
        QCOMPARE(order(fixture), (std::vector<int>{3, 2, 1}));
        QVERIFY(stackedAs(fixture, {ids[2], ids[1], ids[0]}));
        QCOMPARE(undo.count(), steps + 2);

        fixture.main().actions().editUndo->trigger();
        fixture.main().actions().editUndo->trigger();
        QCOMPARE(order(fixture), (std::vector<int>{1, 2, 3}));
        QVERIFY(stackedAs(fixture, ids));
    }

    void tabOrderModeNumbersTheClickedControls() {
        GuiFixture fixture;
        const auto ids = threeButtons(fixture);
        QAction* mode = fixture.main().orderActions().tabOrder();
        mode->trigger();
        QVERIFY(mode->isChecked());
        TabOrderOverlay& overlay = fixture.canvas().tabOrder();
        QVERIFY(overlay.isVisible());
        QCOMPARE(fixture.canvas().grab().toImage().pixelColor(12, 12), QColor(192, 0, 0));
        QUndoStack& undo = fixture.document().undoStack();
        const int steps = undo.count();

        // The third button, where it lies on top, then the second where
        // nothing covers it.
        Mouse::click(&overlay, {160, 85});
        Mouse::click(&overlay, {120, 35});
        QCOMPARE(order(fixture), (std::vector<int>{3, 2, 1}));
        QCOMPARE(undo.count(), steps + 2);
        QCOMPARE(undo.undoText(), QStringLiteral("Set Tab Order of Button2"));
        QVERIFY(stackedAs(fixture, {ids[2], ids[1], ids[0]}));
        // Numbered on the canvas as it is shown: those placed in blue, the
        // rest in red.
        const QImage shown = fixture.canvas().grab().toImage();
        QCOMPARE(shown.pixelColor(72, 52), QColor(0, 0, 128));
        QCOMPARE(shown.pixelColor(42, 32), QColor(0, 0, 128));
        QCOMPARE(shown.pixelColor(12, 12), QColor(192, 0, 0));

        // A click on the background changes nothing; Escape ends the mode.
        Mouse::click(&overlay, {300, 200});
        QCOMPARE(undo.count(), steps + 2);
        QTest::keyClick(&overlay, Qt::Key_Escape);
        QVERIFY(!overlay.isVisible());
        QVERIFY(!mode->isChecked());
        // Each click is undone on its own.
        fixture.main().actions().editUndo->trigger();
        QCOMPARE(order(fixture), (std::vector<int>{3, 1, 2}));
    }
};

ZRN_GUI_TEST_MAIN(OrderTest)
#include "OrderTest.moc"
