#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "GuiFixture.h"
#include "GuiTestMain.h"
#include "app/MainActions.h"
#include "canvas/SelectionHandles.h"
#include "canvas/DesignCanvas.h"
#include "panel/Toolbox.h"

using zrn::ControlKind;

namespace {

zrn::TwipsRect outline(GuiFixture& fixture, const ControlId& id) {
    const auto* control = fixture.document().control(id);
    return {control->left, control->top, control->width, control->height};
}

void dragHandle(GuiFixture& fixture, int handle, QPoint by) {
    Mouse::drag(fixture.canvas().handles().handle(handle), {4, 4}, QPoint(4, 4) + by);
}

}  // namespace

class ResizeDeleteTest : public QObject {
    Q_OBJECT
private slots:
    void textboxResizesOnlySideways() {
        GuiFixture fixture;
        const ControlId box = drawSelected(fixture, 3, {40, 40}, {140, 60});
        const zrn::TwipsRect before = outline(fixture, box);
        for (int handle = 0; handle <= 5; ++handle) dragHandle(fixture, handle, {10, 10});
        QCOMPARE(outline(fixture, box), before);
        dragHandle(fixture, 7, {20, 10});
        QCOMPARE(outline(fixture, box), (zrn::TwipsRect{600, 600, 1800, 285}));
        QCOMPARE(panelField(fixture, "widthP"), QStringLiteral("120"));  // the panel follows
    }

    void textboxKeepsItsHeightWhateverItsText() {
        GuiFixture fixture;
        const ControlId box = drawSelected(fixture, 3, {40, 40}, {140, 60});
        auto* line = qobject_cast<QLineEdit*>(fixture.canvas().widgetFor(box));
        line->selectAll();
        QTest::keyClicks(line, QStringLiteral("Name"));
        QCOMPARE(fixture.document().control(box)->text, std::string("Name"));
        dragHandle(fixture, 4, {0, 20});
        QCOMPARE(outline(fixture, box).height, 285.0f);
    }

    void comboboxOnlyWidensAndBmpbuttonNeverResizes() {
        GuiFixture fixture;
        const ControlId combo = drawSelected(fixture, 8, {40, 40}, {140, 60});
        dragHandle(fixture, 3, {10, 10});
        QCOMPARE(outline(fixture, combo).width, 1500.0f);
        dragHandle(fixture, 6, {-10, 10});
        QCOMPARE(outline(fixture, combo), (zrn::TwipsRect{450, 600, 1650, 315}));

        const ControlId bmp = drawSelected(fixture, 11, {40, 100}, {40, 100});
        QVERIFY(fixture.canvas().handles().visible());
        for (int handle = 0; handle < 8; ++handle) dragHandle(fixture, handle, {15, 15});
        QCOMPARE(outline(fixture, bmp), (zrn::TwipsRect{600, 1500, 1150, 400}));
    }

    void groupboxLeftHandleKeepsTheRightEdge() {
        GuiFixture fixture;
        const ControlId group = drawSelected(fixture, 4, {40, 40}, {140, 100});
        dragHandle(fixture, 6, {3, 0});
        QCOMPARE(outline(fixture, group), (zrn::TwipsRect{645, 600, 1455, 900}));
        QCOMPARE(fixture.canvas().handles().position(6).x, 645.0f - 135.0f);
        dragHandle(fixture, 7, {-200, 0});  // never narrower than a pixel
        QCOMPARE(outline(fixture, group), (zrn::TwipsRect{645, 600, 15, 900}));
    }

    void resizedControlComesToTheFront() {
        GuiFixture fixture;
        const ControlId first = drawSelected(fixture, 9, {10, 10}, {60, 60});
        drawControl(fixture, 9, {30, 30}, {90, 90});
        Mouse::click(fixture.canvas().widgetFor(first));
        dragHandle(fixture, 3, {5, 5});
        const QList<QObject*> order = fixture.canvas().children();
        QWidget* resized = fixture.canvas().widgetFor(first);
        QWidget* other = fixture.canvas().widgetFor({ControlKind::ListBox, 2});
        QVERIFY(order.indexOf(resized) > order.indexOf(other));
    }

    void deleteKeyAndCommandResetDifferentColours() {
        GuiFixture fixture;
        const zrn::Design& design = fixture.document().design();
        const ControlId combo1 = drawSelected(fixture, 8, {10, 10}, {60, 20});
        const ControlId combo2 = drawSelected(fixture, 8, {10, 40}, {60, 50});
        const ControlId list1 = drawSelected(fixture, 9, {100, 10}, {160, 60});
        fixture.arrange([](zrn::Design& changed) { changed.comboboxColor = changed.listboxColor = 0xFF; });

        Mouse::click(fixture.canvas().widgetFor(combo2));
        pressKey(Qt::Key_Delete);
        QVERIFY(!fixture.document().control(combo2));
        QCOMPARE(design.comboboxColor, 0xFF);  // "comboBox2" resets nothing
        Mouse::click(fixture.canvas().widgetFor(combo1));
        pressKey(Qt::Key_Delete);
        QCOMPARE(design.comboboxColor, 0xFFFFFF);
        Mouse::click(fixture.canvas().widgetFor(list1));
        pressKey(Qt::Key_Delete);
        QCOMPARE(design.listboxColor, 0xFF);  // the key knows only the combobox

        const ControlId list2 = drawSelected(fixture, 9, {100, 10}, {160, 60});
        QCOMPARE(fixture.document().control(list2)->text, std::string("ListBox1"));
        fixture.main().actions().fileDelete->trigger();
        QVERIFY(fixture.document().design().controls.empty());
        QCOMPARE(design.listboxColor, 0xFFFFFF);
        QVERIFY(!fixture.document().selection());
        QVERIFY(!fixture.canvas().handles().visible());
        QCOMPARE(panelField(fixture, "cntrlName"), QStringLiteral("main"));
        fixture.main().actions().fileDelete->trigger();  // nothing left to delete
        QVERIFY(fixture.dialogs.shown.isEmpty());
    }

    void deleteKeyRemovesOnlyTheShownSelection() {
        GuiFixture fixture;
        const ControlId combo = drawSelected(fixture, 8, {10, 10}, {100, 20});
        const ControlId group = drawSelected(fixture, 4, {10, 60}, {150, 120});
        const ControlId button = drawSelected(fixture, 5, {200, 10}, {260, 40});
        const ControlId box = drawSelected(fixture, 3, {200, 60}, {260, 80});

        // A groupbox takes no focus; the canvas takes the key for it.
        Mouse::click(fixture.canvas().widgetFor(combo));
        Mouse::click(fixture.canvas().widgetFor(group));
        pressKey(Qt::Key_Delete);
        QVERIFY(!fixture.document().control(group));
        Mouse::click(fixture.canvas().widgetFor(button));
        Mouse::click(&fixture.canvas(), {300, 200});
        pressKey(Qt::Key_Delete);
        QCOMPARE(fixture.document().design().controls.size(), size_t(3));

        // One press, one control: the focus does not pass to the next one.
        Mouse::click(fixture.canvas().widgetFor(box));
        for (int i = 0; i < 3; ++i) pressKey(Qt::Key_Delete);
        QVERIFY(!fixture.document().control(box));
        QCOMPARE(fixture.document().design().controls.size(), size_t(2));
        QCOMPARE(QApplication::focusWidget(), &fixture.canvas());
    }

    void shiftDeleteRunsTheCommandWhateverHasTheFocus() {
        GuiFixture fixture;
        const ControlId box = drawSelected(fixture, 3, {10, 10}, {100, 30});
        const ControlId group = drawSelected(fixture, 4, {10, 60}, {150, 120});
        const ControlId button = drawSelected(fixture, 5, {200, 10}, {260, 40});
        Mouse::click(fixture.canvas().widgetFor(box));
        Mouse::click(fixture.canvas().widgetFor(group));
        pressKey(Qt::Key_Delete, Qt::ShiftModifier);
        QVERIFY(!fixture.document().control(group));
        QVERIFY(fixture.document().control(box));

        // A text control holding the focus takes Shift+Del as Cut elsewhere.
        Mouse::click(fixture.canvas().widgetFor(button));
        fixture.canvas().widgetFor(box)->setFocus();
        pressKey(Qt::Key_Delete, Qt::ShiftModifier);
        QVERIFY(!fixture.document().control(button));
        QVERIFY(fixture.document().control(box));
        QCOMPARE(fixture.document().control(box)->text, std::string("TextBox1"));
    }

    void lockedControlsGoByTheKeyAndTheCommand() {
        GuiFixture fixture;
        fixture.main().actions().formatLock->setChecked(true);  // no protection
        const ControlId group = drawSelected(fixture, 4, {10, 10}, {100, 60});
        const ControlId button = drawSelected(fixture, 5, {200, 10}, {260, 40});
        fixture.main().actions().fileDelete->trigger();
        QVERIFY(!fixture.document().control(button));
        Mouse::click(fixture.canvas().widgetFor(group));
        pressKey(Qt::Key_Delete);
        QVERIFY(!fixture.document().control(group));
    }

    void commandDeletesNothingForTheWindowOrInRunMode() {
        GuiFixture fixture;
        const ControlId button = drawSelected(fixture, 5, {10, 10}, {100, 40});
        Mouse::click(&fixture.canvas(), {300, 200});
        fixture.main().actions().fileDelete->trigger();
        QVERIFY(fixture.document().control(button));

        Mouse::click(fixture.canvas().widgetFor(button));
        fixture.main().enterRunMode();
        fixture.main().actions().fileDelete->trigger();
        QTest::keyClick(fixture.canvas().widgetFor(button), Qt::Key_Delete);
        QVERIFY(fixture.document().control(button));
        QCOMPARE(fixture.dialogs.shown.size(), 1);
        QCOMPARE(fixture.dialogs.shown[0].text, QStringLiteral("Form is in Run mode."));
        QCOMPARE(fixture.dialogs.shown[0].title, QStringLiteral(" ZRN"));
        QCOMPARE(fixture.dialogs.shown[0].icon, Dialogs::Icon::Exclamation);
    }

    void deletingABmpbuttonForgetsItsBitmap() {
        GuiFixture fixture;
        const ControlId bmp = drawSelected(fixture, 11, {10, 10}, {10, 10});
        fixture.arrange([](zrn::Design& design) { design.bmpButtonPictures[1] = "/pictures/ok.bmp"; });
        pressKey(Qt::Key_Delete);
        QVERIFY(!fixture.document().control(bmp));
        QVERIFY(fixture.document().design().bmpButtonPictures[1].empty());
        drawControl(fixture, 11, {10, 10}, {10, 10});
        QCOMPARE(fixture.document().design().controls.back().index, 1);
    }
};

ZRN_GUI_TEST_MAIN(ResizeDeleteTest)
#include "ResizeDeleteTest.moc"
