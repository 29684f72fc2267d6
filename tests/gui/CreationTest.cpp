#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include "GuiFixture.h"
#include "GuiTestMain.h"
#include "app/MainActions.h"
#include "canvas/MenuPreviewStrip.h"
#include "canvas/SelectionHandles.h"
#include "canvas/DesignCanvas.h"
#include "model/Colors.h"
#include "model/DesignEdits.h"
#include "panel/ToolButton.h"
#include "panel/Toolbox.h"

using zrn::ControlKind;

namespace {

const zrn::PlacedControl& lastControl(GuiFixture& fixture) { return fixture.document().design().controls.back(); }

}  // namespace

class CreationTest : public QObject {
    Q_OBJECT
private slots:
    void everyKindByDraggingEitherWay_data() {
        QTest::addColumn<int>("tool");
        QTest::addColumn<int>("kind");
        QTest::addColumn<float>("width");
        QTest::addColumn<float>("height");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("controlName");
        const struct {
            const char* name;
            ControlKind kind;
            float width, height;
            const char* text;
            const char* controlName;
        } rows[] = {
            {"graphicbox", ControlKind::GraphicBox, 1500, 750, "", "graphicbox1"},
            {"statictext", ControlKind::StaticText, 1500, 750, "StaticText1", "statictext1"},
            {"textbox", ControlKind::TextBox, 1500, 285, "TextBox1", "textbox1"},
            {"groupbox", ControlKind::GroupBox, 1500, 750, "GroupBox1", "groupbox1"},
            {"button", ControlKind::Button, 1500, 750, "Button1", "button1"},
            {"checkbox", ControlKind::CheckBox, 1500, 750, "CheckBox1", "checkbox1"},
            {"radiobutton", ControlKind::RadioButton, 1500, 750, "RadioButton1", "radiobutton1"},
            {"combobox", ControlKind::ComboBox, 1500, 315, "comboBox1", "combobox1"},
            {"listbox", ControlKind::ListBox, 1500, 750, "ListBox1", "listbox1"},
            {"texteditor", ControlKind::TextEditor, 1500, 750, "TextEditor1", "texteditor1"},
            {"bmpbutton", ControlKind::BmpButton, 1150, 400, "BMPButton1", "bmpbutton1"},
        };
        int tool = 1;
        for (const auto& row : rows) {
            QTest::newRow(row.name) << tool++ << zrn::kindOrdinal(row.kind) << row.width << row.height
                                    << QString::fromLatin1(row.text) << QString::fromLatin1(row.controlName);
        }
    }

    void everyKindByDraggingEitherWay() {
        QFETCH(int, tool);
        QFETCH(int, kind);
        QFETCH(float, width);
        QFETCH(float, height);
        QFETCH(QString, text);
        QFETCH(QString, controlName);
        for (const bool backwards : {false, true}) {
            GuiFixture fixture;
            const QPoint upperLeft(20, 30), lowerRight(120, 80);
            drawControl(fixture, tool, backwards ? lowerRight : upperLeft, backwards ? upperLeft : lowerRight);
            QCOMPARE(fixture.document().design().controls.size(), size_t(1));
            const auto& control = lastControl(fixture);
            QCOMPARE(zrn::kindOrdinal(control.kind), kind);
            QCOMPARE(control.index, 1);
            QCOMPARE(control.left, 300.0f);
            QCOMPARE(control.top, 450.0f);
            QCOMPARE(control.width, width);
            QCOMPARE(control.height, height);
            QCOMPARE(QString::fromStdString(control.text), text);
            const ControlId id{control.kind, 1};
            QWidget* widget = fixture.canvas().widgetFor(id);
            QVERIFY(widget && widget->isVisible());
            QCOMPARE(widget->parentWidget(), &fixture.canvas());
            QCOMPARE(widget->pos(), QPoint(20, 30));
            // Created and shown selected.
            QCOMPARE(fixture.document().selection(), std::optional<ControlId>(id));
            QVERIFY(fixture.canvas().handles().visible());
            QCOMPARE(panelField(fixture, "cntrlName"), controlName);
            QVERIFY(!fixture.document().armedKind());
            QCOMPARE(fixture.canvas().cursor().shape(), Qt::ArrowCursor);
        }
    }

    void creationColours() {
        GuiFixture fixture;
        fixture.arrange([](zrn::Design& design) {
            design.foregroundColor = 0xFF;
            design.textboxColor = 0xFF00;
            design.comboboxColor = 0x808080;
            design.backColor = 0x800000;
        });
        drawControl(fixture, 3, {10, 10}, {50, 20});
        QCOMPARE(lastControl(fixture).backColor, 0xFF00);
        QCOMPARE(lastControl(fixture).foreColor, 0xFF);
        drawControl(fixture, 8, {10, 40}, {50, 50});
        QCOMPARE(lastControl(fixture).backColor, 0x808080);
        QCOMPARE(lastControl(fixture).foreColor, 0);  // a new combobox writes in black
        drawControl(fixture, 2, {10, 70}, {50, 80});
        QCOMPARE(lastControl(fixture).backColor, zrn::kButtonFace);  // not yet the window's colour
        QCOMPARE(lastControl(fixture).foreColor, 0xFF);
    }

    void snapMovesOnlyThePosition() {
        GuiFixture fixture;
        fixture.main().actions().formatSnap->setChecked(true);
        drawControl(fixture, 5, {23, 37}, {60, 59});  // 345, 555 twips
        const auto& control = lastControl(fixture);
        QCOMPARE(control.left, 300.0f);
        QCOMPARE(control.top, 600.0f);
        QCOMPARE(control.width, 555.0f);
        QCOMPARE(control.height, 330.0f);
    }

    void clickWithoutDraggingCreatesTheNaturalSize() {
        GuiFixture fixture;
        const struct {
            int tool;
            QPoint release;  // from the press at 40, 50
            float width, height;
        } cases[] = {{5, {0, 0}, 1125, 375},
                     {3, {2, -2}, 1500, 285},
                     {8, {0, 0}, 1500, 315},
                     {11, {0, 0}, 1150, 400},
                     {1, {2, 2}, 1800, 1350}};
        for (const auto& c : cases) {
            fixture.main().toolbox().chooseTool(c.tool);
            Mouse::press(&fixture.canvas(), QPoint(40, 50));
            Mouse::moveHeld(&fixture.canvas(), QPoint(40, 50) + c.release);
            Mouse::release(&fixture.canvas(), QPoint(40, 50) + c.release);
            const auto& control = lastControl(fixture);
            QCOMPARE(control.left, 600.0f);
            QCOMPARE(control.top, 750.0f);
            QCOMPARE(control.width, c.width);
            QCOMPARE(control.height, c.height);
        }
        drawControl(fixture, 5, {40, 50}, {43, 50});  // three pixels make a drag
        QCOMPARE(lastControl(fixture).width, 45.0f);
        QCOMPARE(lastControl(fixture).height, 0.0f);
    }

    void armedToolDrawsOverAGroupboxAndStaysPressedUntilUsed() {
        GuiFixture fixture;
        const ControlId group = drawSelected(fixture, 4, {10, 10}, {200, 150});
        fixture.main().toolbox().chooseTool(7);
        QVERIFY(fixture.main().toolbox().tool(7)->armed());
        fixture.main().toolbox().resetLooks();  // the pointer crossing the canvas
        QVERIFY(fixture.main().toolbox().tool(7)->armed());
        Mouse::drag(fixture.canvas().widgetFor(group), {20, 20}, {120, 40});
        QCOMPARE(fixture.document().control(group)->left, 150.0f);  // not moved
        const auto& radio = lastControl(fixture);
        QCOMPARE(radio.kind, ControlKind::RadioButton);
        QCOMPARE(QRectF(radio.left, radio.top, radio.width, radio.height), QRectF(450, 450, 1500, 300));
        QVERIFY(!fixture.main().toolbox().tool(7)->armed());

        // Without a tool the groupbox moves as before.
        Mouse::drag(fixture.canvas().widgetFor(group), {20, 20}, {40, 20});
        QCOMPARE(fixture.document().control(group)->left, 450.0f);
    }

    void escapePutsTheToolDown() {
        GuiFixture fixture;
        fixture.main().toolbox().chooseTool(5);
        pressKey(Qt::Key_Escape);
        QVERIFY(!fixture.document().armedKind());
        QVERIFY(!fixture.main().toolbox().tool(5)->armed());
        QCOMPARE(fixture.canvas().cursor().shape(), Qt::ArrowCursor);
        Mouse::drag(&fixture.canvas(), {10, 10}, {60, 40});
        QVERIFY(fixture.document().design().controls.empty());
    }

    void pressOnTheMenuStripDrawsNoBand() {
        GuiFixture fixture;
        fixture.arrange([](zrn::Design& design) { zrn::storeMenuBar(design, {"&File"}); });
        const zrn::Design& design = fixture.document().design();
        Mouse::click(&fixture.canvas(), {100, 100});
        fixture.main().toolbox().chooseTool(5);
        QWidget* strip = &fixture.canvas().menuStrip();
        Mouse::press(strip, {60, 5});
        Mouse::moveHeld(strip, {160, 60});
        QVERIFY(!fixture.canvas().bandShown());
        Mouse::release(strip, {160, 60});
        QVERIFY(design.controls.empty());
        QVERIFY(!fixture.canvas().bandShown());
    }

    void onlyALeftDragWithAnArmedToolCreates() {
        GuiFixture fixture;
        fixture.main().toolbox().chooseTool(5);
        Mouse::drag(&fixture.canvas(), {10, 10}, {60, 40}, Qt::RightButton);
        QVERIFY(fixture.document().design().controls.empty());
        QCOMPARE(fixture.document().armedKind(), std::optional(zrn::ControlKind::Button));
        QCOMPARE(fixture.canvas().cursor().shape(), Qt::CrossCursor);

        fixture.main().toolbox().chooseTool(0);  // the pointer disarms
        QCOMPARE(fixture.canvas().cursor().shape(), Qt::ArrowCursor);
        Mouse::drag(&fixture.canvas(), {10, 10}, {60, 40});
        QVERIFY(fixture.document().design().controls.empty());
        QVERIFY(!fixture.document().armedKind());
    }

    void lowestFreeIndexIsReused() {
        GuiFixture fixture;
        for (int i = 0; i < 3; ++i) drawControl(fixture, 5, {10, 10 + 30 * i}, {60, 30 + 30 * i});
        QCOMPARE(lastControl(fixture).text, std::string("Button3"));
        fixture.document().select(ControlId{ControlKind::Button, 2});
        fixture.canvas().deleteSelection(false);
        drawControl(fixture, 5, {100, 10}, {150, 30});
        QCOMPARE(lastControl(fixture).text, std::string("Button2"));
        drawControl(fixture, 5, {100, 50}, {150, 70});
        QCOMPARE(lastControl(fixture).text, std::string("Button4"));
    }

    void indicesContinueAfterAnOpenedDesign() {
        GuiFixture fixture(QStringLiteral(ZRN_GUI_DATA "/two-buttons.zrn"));
        QCOMPARE(fixture.document().design().controls.size(), size_t(2));
        drawControl(fixture, 5, {100, 100}, {150, 120});
        QCOMPARE(lastControl(fixture).text, std::string("Button3"));
    }

    void lockedCreationSelectsWithoutHandles() {
        GuiFixture fixture;
        fixture.main().actions().formatLock->setChecked(true);
        drawControl(fixture, 9, {10, 10}, {60, 60});
        QVERIFY(fixture.document().selection().has_value());
        QVERIFY(!fixture.canvas().handles().visible());
    }

    void runModeCreatesNothingAndStopKeepsTheToolArmed() {
        GuiFixture fixture;
        fixture.main().toolbox().chooseTool(5);
        fixture.main().enterRunMode();
        Mouse::drag(&fixture.canvas(), {10, 10}, {60, 40});
        QVERIFY(fixture.document().design().controls.empty());
        fixture.main().toolbox().chooseTool(9);  // ignored in run mode
        QCOMPARE(fixture.document().armedKind(), std::optional(zrn::ControlKind::Button));
        fixture.main().leaveRunMode();
        QCOMPARE(fixture.canvas().cursor().shape(), Qt::ArrowCursor);
        Mouse::drag(&fixture.canvas(), {10, 10}, {60, 40});
        QCOMPARE(fixture.document().design().controls.size(), size_t(1));
        QCOMPARE(lastControl(fixture).width, 1125.0f);  // no band: a click at the press point
        QCOMPARE(lastControl(fixture).left, 150.0f);
    }
};

ZRN_GUI_TEST_MAIN(CreationTest)
#include "CreationTest.moc"
