#include <QAction>
#include <QLineEdit>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>

#include "GuiFixture.h"
#include "GuiTestMain.h"
#include "app/AlignActions.h"
#include "app/MainActions.h"
#include "canvas/SelectionHandles.h"
#include "canvas/DesignCanvas.h"
#include "panel/Toolbox.h"
#include "panel/ToolButton.h"

using zrn::ControlKind;

namespace {

const ControlId kButton1{ControlKind::Button, 1};
const ControlId kButton2{ControlKind::Button, 2};
const ControlId kStatic{ControlKind::StaticText, 1};
const ControlId kTextBox{ControlKind::TextBox, 1};

// Button1 at 300, 300 twips (1200 x 375), Button2 below it at 300, 1200 and
// StaticText1 at 2250, 300 (1500 x 300); nothing selected.
void placeThree(GuiFixture& fixture) {
    drawControl(fixture, 5, {20, 20}, {100, 45});
    drawControl(fixture, 5, {20, 80}, {100, 105});
    drawControl(fixture, 2, {150, 20}, {250, 40});
    fixture.document().select(std::nullopt);
}

QWidget* widget(GuiFixture& fixture, ControlId id) { return fixture.canvas().widgetFor(id); }

const zrn::PlacedControl& control(GuiFixture& fixture, ControlId id) { return *fixture.document().control(id); }

QPointF topLeft(GuiFixture& fixture, ControlId id) { return {control(fixture, id).left, control(fixture, id).top}; }

std::vector<ControlId> selected(GuiFixture& fixture) { return fixture.document().selectedIds(); }

// A key held down: the press and its repeats, as the keyboard sends them.
void holdKey(Qt::Key key, int repeats, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* target = QApplication::focusWidget();
    for (int i = 0; i <= repeats; ++i) {
        QKeyEvent press(QEvent::KeyPress, key, modifiers, QString(), i > 0);
        QApplication::sendEvent(target, &press);
    }
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QApplication::sendEvent(target, &release);
}

void typeInto(GuiFixture& fixture, const char* name, const QString& text) {
    auto* field = fixture.main().findChild<QLineEdit*>(QLatin1String(name));
    field->setFocus();
    field->selectAll();
    typeText(field, text);
    pressKey(Qt::Key_Return);
}

}  // namespace

class MultiEditTest : public QObject {
    Q_OBJECT
private slots:
    void ctrlAndShiftClicksAddAndRemove() {
        GuiFixture fixture;
        placeThree(fixture);
        Mouse::click(widget(fixture, kButton1));
        Mouse::click(widget(fixture, kButton2), {2, 2}, Qt::ControlModifier);
        QCOMPARE(selected(fixture), (std::vector<ControlId>{kButton1, kButton2}));
        QCOMPARE(fixture.document().selection(), std::optional(kButton2));
        // The handles stand round the primary control, the last clicked.
        QCOMPARE(fixture.canvas().handles().position(0), (zrn::TwipsPoint{300 - 135, 1200 - 135}));
        QCOMPARE(panelField(fixture, "cntrlName"), QStringLiteral("commandbutton"));
        QCOMPARE(panelField(fixture, "leftP"), QStringLiteral("20"));  // both agree
        QCOMPARE(panelField(fixture, "topP"), QString());              // they differ

        Mouse::click(widget(fixture, kStatic), {2, 2}, Qt::ShiftModifier);
        QCOMPARE(selected(fixture).size(), size_t(3));
        QCOMPARE(panelField(fixture, "cntrlName"), QStringLiteral("3 Controls"));
        // Every selected control shows its outline, two pixels outside it.
        const QImage canvas = fixture.canvas().grab().toImage();
        const QRect button = widget(fixture, kButton1)->geometry();
        int outlined = 0;
        for (int x = button.left(); x <= button.right(); ++x)
            outlined += canvas.pixelColor(x, button.top() - 2) == fixture.canvas().palette().color(QPalette::Highlight);
        QVERIFY(outlined > button.width() / 3);

        // One edit of the text sets it on all three, as one step.
        const int steps = fixture.document().undoStack().count();
        auto* caption = fixture.main().findChild<QLineEdit*>(QStringLiteral("captionP"));
        QVERIFY(caption->isEnabled());
        QCOMPARE(caption->text(), QString());
        typeText(caption, QStringLiteral("Go"));
        for (const auto id : {kButton1, kButton2, kStatic}) QCOMPARE(control(fixture, id).text, std::string("Go"));
        QCOMPARE(fixture.document().undoStack().count(), steps + 1);

        Mouse::click(widget(fixture, kStatic), {2, 2}, Qt::ControlModifier);
        QCOMPARE(selected(fixture), (std::vector<ControlId>{kButton1, kButton2}));
        QCOMPARE(fixture.document().selection(), std::optional(kButton2));
        Mouse::click(widget(fixture, kButton1));  // a plain click: it alone
        QCOMPARE(selected(fixture), std::vector<ControlId>{kButton1});
    }

    void bandSelectsWhatItTouches() {
        GuiFixture fixture;
        placeThree(fixture);
        Mouse::drag(&fixture.canvas(), {10, 10}, {160, 50});
        QVERIFY(!fixture.canvas().bandShown());
        QCOMPARE(selected(fixture), (std::vector<ControlId>{kButton1, kStatic}));
        QCOMPARE(panelField(fixture, "cntrlName"), QStringLiteral("2 Controls"));
        QVERIFY(fixture.document().design().controls.size() == 3);  // nothing created

        Mouse::drag(&fixture.canvas(), {10, 70}, {30, 90}, Qt::LeftButton, Qt::ControlModifier);
        QCOMPARE(selected(fixture), (std::vector<ControlId>{kButton1, kStatic, kButton2}));

        Mouse::drag(&fixture.canvas(), {300, 200}, {320, 220});
        QVERIFY(selected(fixture).empty());
        QCOMPARE(panelField(fixture, "cntrlName"), QStringLiteral("main"));
    }

    void draggingASelectedControlMovesTheSelectionSnappedByThePrimary() {
        GuiFixture fixture;
        placeThree(fixture);
        Mouse::click(widget(fixture, kButton1));
        Mouse::click(widget(fixture, kStatic), {2, 2}, Qt::ControlModifier);
        fixture.main().actions().formatSnap->setChecked(true);
        const int steps = fixture.document().undoStack().count();
        // 23, 7 pixels: the primary goes from 2250, 300 to 2595, 405 and
        // snaps to 2600, 400; Button1 keeps its offset from it.
        Mouse::drag(widget(fixture, kButton1), {5, 5}, {28, 12});
        QCOMPARE(topLeft(fixture, kStatic), QPointF(2600, 400));
        QCOMPARE(topLeft(fixture, kButton1), QPointF(650, 400));
        QCOMPARE(topLeft(fixture, kButton2), QPointF(300, 1200));
        QCOMPARE(widget(fixture, kButton1)->pos(), QPoint(650 / 15, 400 / 15));
        QCOMPARE(selected(fixture), (std::vector<ControlId>{kButton1, kStatic}));

        QCOMPARE(fixture.document().undoStack().count(), steps + 1);
        pressKey(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(topLeft(fixture, kStatic), QPointF(2250, 300));
        QCOMPARE(topLeft(fixture, kButton1), QPointF(300, 300));
        QCOMPARE(selected(fixture), (std::vector<ControlId>{kButton1, kStatic}));
    }

    void arrowKeysMoveAndResizeTheSelection() {
        GuiFixture fixture;
        drawControl(fixture, 5, {20, 20}, {100, 45});
        drawControl(fixture, 3, {20, 80}, {120, 100});
        Mouse::click(widget(fixture, kButton1));
        Mouse::click(widget(fixture, kTextBox), {2, 2}, Qt::ControlModifier);
        // The clicked textbox holds the focus; the keys are the canvas's.
        QCOMPARE(QApplication::focusWidget(), widget(fixture, kTextBox));
        const int steps = fixture.document().undoStack().count();
        pressKey(Qt::Key_Right);
        pressKey(Qt::Key_Down, Qt::ControlModifier);
        QCOMPARE(topLeft(fixture, kButton1), QPointF(315, 400));
        QCOMPARE(topLeft(fixture, kTextBox), QPointF(315, 1300));
        pressKey(Qt::Key_Down, Qt::ShiftModifier);
        pressKey(Qt::Key_Left, Qt::ShiftModifier);
        QCOMPARE(control(fixture, kButton1).height, 390.0f);
        QCOMPARE(control(fixture, kTextBox).height, 285.0f);  // fixed
        QCOMPARE(control(fixture, kButton1).width, 1185.0f);
        QCOMPARE(control(fixture, kTextBox).width, 1485.0f);
        QCOMPARE(fixture.document().undoStack().count(), steps + 4);
        QCOMPARE(widget(fixture, kButton1)->geometry(), QRect(21, 26, 79, 26));

        // A held key is one step; the next press starts another.
        holdKey(Qt::Key_Left, 4);
        QCOMPARE(topLeft(fixture, kButton1), QPointF(315 - 5 * 15, 400));
        QCOMPARE(fixture.document().undoStack().count(), steps + 5);
        holdKey(Qt::Key_Left, 0);
        QCOMPARE(fixture.document().undoStack().count(), steps + 6);
        pressKey(Qt::Key_Z, Qt::ControlModifier);
        pressKey(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(topLeft(fixture, kButton1), QPointF(315, 400));

        // A text field of the panel keeps its own arrow keys; locked
        // controls do not move.
        fixture.main().findChild<QLineEdit*>(QStringLiteral("widthP"))->setFocus();
        pressKey(Qt::Key_Left);
        fixture.main().actions().formatLock->setChecked(true);
        widget(fixture, kTextBox)->setFocus();
        pressKey(Qt::Key_Left);
        QCOMPARE(topLeft(fixture, kButton1), QPointF(315, 400));
    }

    void selectAllAndEscapeOnTheCanvas() {
        GuiFixture fixture;
        placeThree(fixture);
        Mouse::click(widget(fixture, kStatic));
        pressKey(Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(selected(fixture).size(), size_t(3));
        QCOMPARE(fixture.document().selection(), std::optional(kStatic));
        pressKey(Qt::Key_Right);
        QCOMPARE(topLeft(fixture, kButton2), QPointF(315, 1200));
        pressKey(Qt::Key_Delete);
        QVERIFY(fixture.document().design().controls.empty());
        pressKey(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(selected(fixture).size(), size_t(3));
        QCOMPARE(fixture.main().actions().editRedo->text(), QStringLiteral("&Redo Delete 3 Controls"));
        pressKey(Qt::Key_Escape);
        QVERIFY(selected(fixture).empty());
        QCOMPARE(panelField(fixture, "cntrlName"), QStringLiteral("main"));
    }

    void alignCommandsFollowThePrimaryControl() {
        GuiFixture fixture;
        placeThree(fixture);
        AlignActions& align = fixture.main().alignActions();
        auto* bar = fixture.main().findChild<QToolBar*>(QStringLiteral("tbAlign"));
        QVERIFY(bar && bar->isVisible());
        const auto buttons = bar->actions();
        QCOMPARE(std::count_if(buttons.begin(), buttons.end(), [](QAction* a) { return !a->isSeparator(); }), 13);
        QVERIFY(!align.action(zrn::Arrangement::AlignLefts)->isEnabled());
        Mouse::click(widget(fixture, kStatic));
        QVERIFY(!align.action(zrn::Arrangement::AlignLefts)->isEnabled());
        QVERIFY(align.action(zrn::Arrangement::CentreInWindowHorizontally)->isEnabled());
        Mouse::click(widget(fixture, kButton2), {2, 2}, Qt::ControlModifier);
        QVERIFY(align.action(zrn::Arrangement::AlignLefts)->isEnabled());
        QVERIFY(!align.action(zrn::Arrangement::SpaceAcross)->isEnabled());
        Mouse::click(widget(fixture, kButton1), {2, 2}, Qt::ControlModifier);
        QVERIFY(align.action(zrn::Arrangement::SpaceAcross)->isEnabled());

        fixture.main().actions().formatLock->setChecked(true);
        QVERIFY(!align.action(zrn::Arrangement::SpaceAcross)->isEnabled());
        fixture.main().actions().formatLock->setChecked(false);
        align.action(zrn::Arrangement::AlignTops)->trigger();
        for (const auto id : {kStatic, kButton2}) QCOMPARE(control(fixture, id).top, 300.0f);
        align.action(zrn::Arrangement::SameWidth)->trigger();
        QCOMPARE(control(fixture, kStatic).width, 1200.0f);
        QCOMPARE(fixture.main().actions().editUndo->text(), QStringLiteral("&Undo Align 3 Controls"));
        pressKey(Qt::Key_Z, Qt::ControlModifier);
        pressKey(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(topLeft(fixture, kButton2), QPointF(300, 1200));
        QCOMPARE(control(fixture, kStatic).width, 1500.0f);
        QCOMPARE(selected(fixture).size(), size_t(3));
    }

    void panelPositionFieldsApplyTypedPixels() {
        GuiFixture fixture;
        placeThree(fixture);
        Mouse::click(widget(fixture, kButton1));
        typeInto(fixture, "leftP", QStringLiteral("50"));
        QCOMPARE(control(fixture, kButton1).left, 750.0f);
        QCOMPARE(widget(fixture, kButton1)->x(), 50);
        for (const QString& refused : {QStringLiteral("5x"), QStringLiteral("3000"), QStringLiteral(" ")}) {
            typeInto(fixture, "leftP", refused);
            QCOMPARE(panelField(fixture, "leftP"), QStringLiteral("50"));
            QVERIFY(fixture.main().statusBar()->currentMessage().contains(QStringLiteral("Left takes")));
        }
        typeInto(fixture, "widthP", QStringLiteral("-1"));
        QCOMPARE(control(fixture, kButton1).width, 1200.0f);

        // Both buttons take the top typed; leaving the field applies too.
        Mouse::click(widget(fixture, kButton2), {2, 2}, Qt::ControlModifier);
        auto* top = fixture.main().findChild<QLineEdit*>(QStringLiteral("topP"));
        top->setFocus();
        typeText(top, QStringLiteral("12"));
        widget(fixture, kButton1)->setFocus();
        QCOMPARE(control(fixture, kButton1).top, 180.0f);
        QCOMPARE(control(fixture, kButton2).top, 180.0f);
        QCOMPARE(fixture.main().actions().editUndo->text(), QStringLiteral("&Undo Change Top of 2 Controls"));
    }

    void shiftClickKeepsACreatingToolArmed() {
        GuiFixture fixture;
        ToolButton* tool = fixture.main().toolbox().tool(5);
        Mouse::click(tool, {5, 5}, Qt::ShiftModifier);
        Mouse::drag(&fixture.canvas(), {20, 20}, {100, 45});
        Mouse::drag(&fixture.canvas(), {20, 80}, {100, 105});
        QCOMPARE(fixture.document().design().controls.size(), size_t(2));
        QVERIFY(tool->armed());
        pressKey(Qt::Key_Escape);
        QVERIFY(!tool->armed());
        Mouse::click(tool, {5, 5});
        Mouse::drag(&fixture.canvas(), {20, 140}, {100, 165});
        QVERIFY(!tool->armed());
    }
};

ZRN_GUI_TEST_MAIN(MultiEditTest)
#include "MultiEditTest.moc"
