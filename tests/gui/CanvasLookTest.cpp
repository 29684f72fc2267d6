#include <QImage>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTest>
#include <cmath>

#include "GuiFixture.h"
#include "GuiTestMain.h"
#include "TestData.h"
#include "canvas/ControlWidgets.h"
#include "canvas/DesignCanvas.h"
#include "canvas/GridTile.h"
#include "canvas/LightTextBox.h"
#include "gui/ColorMapping.h"
#include "model/Colors.h"

using zrn::ControlKind;
using zrn::test::control;

namespace {

// Every kind that has a light stand-in: short texts, a text that wraps past
// the box's foot, one wider than its box, coloured ones.
void placeEditors(GuiFixture& fixture) {
    fixture.arrange([](zrn::Design& design) {
        const std::string longText(60, 'W');
        design.controls.push_back(control(ControlKind::ComboBox, 1, 300, 300, 1500, 315, "comboBox1"));
        design.controls.push_back(control(ControlKind::ListBox, 1, 300, 900, 1500, 900, "ListBox1"));
        design.controls.push_back(control(ControlKind::TextEditor, 1, 300, 2100, 1800, 900, "TextEditor1"));
        design.controls.push_back(control(ControlKind::ListBox, 2, 2400, 300, 900, 600, longText + " " + longText));
        design.controls.push_back(control(ControlKind::TextEditor, 2, 2400, 1200, 900, 900, longText));
        zrn::PlacedControl coloured = control(ControlKind::ComboBox, 2, 2400, 2400, 1200, 315, "Red on yellow");
        coloured.backColor = 0x00FFFF;  // &H00BBGGRR: yellow
        coloured.foreColor = 0x0000FF;  // red
        design.controls.push_back(coloured);
    });
}

QImage canvasAround(GuiFixture& fixture, const QWidget* widget) {
    return fixture.canvas().grab(widget->geometry().adjusted(-3, -3, 3, 3)).toImage();
}

}  // namespace

class CanvasLookTest : public QObject {
    Q_OBJECT
private slots:
    // Drawn where the real editor would stand, pixel for pixel: the same
    // frame, text, wrapping, scroll bars and colours.
    void lightStandInsLookLikeTheEditors() {
        GuiFixture fixture;
        placeEditors(fixture);
        for (const auto& placed : fixture.document().design().controls) {
            const ControlId id{placed.kind, placed.index};
            QWidget* standIn = fixture.canvas().widgetFor(id);
            QVERIFY(qobject_cast<LightTextBox*>(standIn));
            const QImage light = canvasAround(fixture, standIn);

            QWidget* editor = ControlWidgets::create(placed.kind, &fixture.canvas(), {}, {});
            ControlWidgets::showGeometry(editor, placed);
            ControlWidgets::showText(editor, placed);
            ControlWidgets::showColors(editor, placed);
            editor->stackUnder(standIn);
            standIn->hide();
            editor->show();
            const QImage real = canvasAround(fixture, editor);
            delete editor;
            standIn->show();
            QCOMPARE(light, real);
        }
    }

    // A click selects a stand-in and puts a real editor in its place, with
    // the focus, so that typing edits the control; others stay light.
    void clickedStandInBecomesATypableEditor() {
        GuiFixture fixture;
        placeEditors(fixture);
        const ControlId list{ControlKind::ListBox, 1};
        Mouse::click(fixture.canvas().widgetFor(list), {20, 20});
        QCOMPARE(fixture.document().selection(), std::optional(list));
        auto* editor = qobject_cast<QPlainTextEdit*>(fixture.canvas().widgetFor(list));
        QVERIFY(editor);
        QVERIFY(editor->isVisible());
        QVERIFY(editor->hasFocus());
        QCOMPARE(editor->toPlainText(), QStringLiteral("ListBox1"));
        QCOMPARE(fixture.canvas().controlAt(editor->viewport()), std::optional(list));
        editor->moveCursor(QTextCursor::End);
        typeText(editor, QStringLiteral("x"));
        QCOMPARE(fixture.document().control(list)->text, std::string("ListBox1x"));
        QVERIFY(qobject_cast<LightTextBox*>(fixture.canvas().widgetFor({ControlKind::ComboBox, 1})));

        // Dragged afterwards, the editor moves as any control does.
        const QPoint before = editor->pos();
        Mouse::drag(editor, {20, 20}, {60, 40});
        QCOMPARE(fixture.canvas().widgetFor(list), editor);
        QVERIFY(fixture.document().control(list)->left > 300);
        QVERIFY(editor->pos().x() > before.x());
    }

    // A Ctrl+click adds a control to the selection and gives it the focus:
    // it gets an editor to type into too.
    void focusedStandInBecomesAnEditor() {
        GuiFixture fixture;
        placeEditors(fixture);
        const ControlId combo{ControlKind::ComboBox, 1};
        const ControlId editorId{ControlKind::TextEditor, 1};
        Mouse::click(fixture.canvas().widgetFor(combo), {10, 10});
        Mouse::click(fixture.canvas().widgetFor(editorId), {10, 10}, Qt::ControlModifier);
        QVERIFY(fixture.document().isSelected(combo) && fixture.document().isSelected(editorId));
        auto* editor = qobject_cast<QPlainTextEdit*>(fixture.canvas().widgetFor(editorId));
        QVERIFY(editor);
        QVERIFY(editor->hasFocus());
    }

    // Run mode shows real, editable controls everywhere.
    void runModeShowsRealEditors() {
        GuiFixture fixture;
        placeEditors(fixture);
        fixture.main().enterRunMode();
        for (const auto& placed : fixture.document().design().controls) {
            QWidget* widget = fixture.canvas().widgetFor({placed.kind, placed.index});
            QVERIFY(qobject_cast<QPlainTextEdit*>(widget));
            QVERIFY(widget->isVisible());
        }
    }

    // One dot every 8 pixels from the canvas's corner, nothing between.
    void gridDotsStandEveryEightPixels() {
        GuiFixture fixture;
        const QImage canvas = fixture.canvas().grab(QRect(0, 0, 33, 33)).toImage();
        const QColor background = toQColor(fixture.document().design().backColor);
        const QColor dot = gridDotColor(fixture.document().design().backColor);
        for (int y = 0; y <= 32; ++y)
            for (int x = 0; x <= 32; ++x)
                QCOMPARE(canvas.pixelColor(x, y), (x % 8 == 0 && y % 8 == 0) ? dot : background);
    }

    // The small tile the grid is painted from puts every dot where one
    // picture of the whole area would: dot k of a row at device pixel
    // round(8k x ratio), as wide as the ratio's whole part. Fractional
    // densities need tiles of several spacings, an odd one a single tile.
    void gridTileMatchesTheWholePictureAtAnyDensity() {
        const QRgb dot = qRgba(40, 40, 40, 255);
        const QSize area(203, 101);
        for (const qreal ratio : {1.0, 1.25, 1.5, 2.0, 1.1, 4.0 / 3, 1.2345678}) {
            GridTile grid;
            const QSize device(static_cast<int>(area.width() * ratio), static_cast<int>(area.height() * ratio));
            QImage painted(device, QImage::Format_ARGB32_Premultiplied);
            painted.setDevicePixelRatio(ratio);
            painted.fill(Qt::transparent);
            QPainter painter(&painted);
            painter.drawTiledPixmap(QRect(QPoint(0, 0), area), grid.forColor(QColor::fromRgba(dot), ratio, area));
            painter.end();

            QImage expected(device, QImage::Format_ARGB32_Premultiplied);
            expected.fill(Qt::transparent);
            const int side = std::max(1, static_cast<int>(ratio));
            for (int y = 0; y <= area.height(); y += 8)
                for (int x = 0; x <= area.width(); x += 8)
                    for (int row = 0; row < side; ++row)
                        for (int column = 0; column < side; ++column) {
                            const QPoint at(static_cast<int>(std::lround(x * ratio)) + column,
                                            static_cast<int>(std::lround(y * ratio)) + row);
                            if (expected.rect().contains(at)) expected.setPixel(at, dot);
                        }
            painted.setDevicePixelRatio(1);
            QVERIFY2(painted == expected, qPrintable(QStringLiteral("at ratio %1").arg(ratio)));
        }
    }
};

ZRN_GUI_TEST_MAIN(CanvasLookTest)
#include "CanvasLookTest.moc"
