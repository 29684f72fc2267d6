#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "GuiFixture.h"
#include "GuiTestMain.h"
#include "app/MainActions.h"
#include "canvas/DesignCanvas.h"
#include "model/DesignEdits.h"
#include "panel/PropertyPanel.h"
#include "panel/ToolButton.h"
#include "panel/Toolbox.h"

namespace {

constexpr int kButtonTool = 5;
constexpr int kCheckBoxTool = 6;

// Whether the widget is in the main window's accessibility tree, found by
// walking down from the window's interface.
bool inAccessibleTree(QAccessibleInterface* node, QWidget* wanted, int depth = 0) {
    if (!node || depth > 30) return false;
    if (node->object() == wanted) return true;
    for (int i = 0; i < node->childCount(); ++i)
        if (inAccessibleTree(node->child(i), wanted, depth + 1)) return true;
    return false;
}

QList<QWidget*> panelFields(GuiFixture& fixture) {
    QList<QWidget*> fields;
    for (QWidget* child : fixture.main().panel().findChildren<QWidget*>())
        if (qobject_cast<QLineEdit*>(child) || qobject_cast<QComboBox*>(child) || qobject_cast<QPushButton*>(child))
            fields << child;
    return fields;
}

}  // namespace

// The designer driven by the keyboard alone.
class KeyboardTest : public QObject {
    Q_OBJECT
private slots:
    void everyToolAndFieldIsReachedWithTabAndNamed() {
        GuiFixture fixture;
        QList<QWidget*> wanted;
        for (int i = 0; i < Toolbox::kToolCount; ++i) wanted << fixture.main().toolbox().tool(i);
        wanted << panelFields(fixture);
        QCOMPARE(wanted.size(), Toolbox::kToolCount + 11);
        QAccessibleInterface* root = QAccessible::queryAccessibleInterface(&fixture.main());
        for (QWidget* widget : wanted) {
            QAccessibleInterface* node = QAccessible::queryAccessibleInterface(widget);
            QVERIFY(node);
            QVERIFY2(!node->text(QAccessible::Name).isEmpty(), qPrintable(widget->objectName()));
            QVERIFY2(!widget->toolTip().isEmpty(), qPrintable(widget->objectName()));
            QVERIFY2(inAccessibleTree(root, widget), qPrintable(widget->objectName()));
        }
        QCOMPARE(
            QAccessible::queryAccessibleInterface(fixture.main().toolbox().tool(kButtonTool))->text(QAccessible::Name),
            QStringLiteral("Button"));

        // Tab from the first tool visits them all, then the canvas.
        fixture.main().toolbox().tool(0)->setFocus(Qt::TabFocusReason);
        QSet<QWidget*> reached;
        for (int i = 0; i < 60 && QApplication::focusWidget() != &fixture.canvas(); ++i) {
            reached.insert(QApplication::focusWidget());
            pressKey(Qt::Key_Tab);
        }
        // Every field the shown selection enables (the window's: all but BMP Btn Pic).
        for (QWidget* widget : wanted)
            QVERIFY2(reached.contains(widget) != !widget->isEnabled(), qPrintable(widget->objectName()));
        QCOMPARE(QApplication::focusWidget(), &fixture.canvas());
    }

    void enterOnTheCanvasCreatesTheChosenToolsControl() {
        GuiFixture fixture;
        ToolButton* buttonTool = fixture.main().toolbox().tool(kButtonTool);
        buttonTool->setFocus(Qt::TabFocusReason);
        pressKey(Qt::Key_Space);
        QCOMPARE(fixture.document().armedKind(), std::optional(zrn::ControlKind::Button));
        // The canvas takes the keyboard, to place the control.
        QCOMPARE(QApplication::focusWidget(), &fixture.canvas());
        pressKey(Qt::Key_Return);
        const auto& controls = fixture.document().design().controls;
        QCOMPARE(controls.size(), size_t(1));
        QCOMPARE(zrn::rectOf(controls[0]), (zrn::TwipsRect{120, 120, 1125, 375}));
        QVERIFY(!fixture.document().armedKind());

        // Shift keeps the tool: each Enter puts one more below the last.
        fixture.main().toolbox().tool(kCheckBoxTool)->setFocus(Qt::TabFocusReason);
        pressKey(Qt::Key_Space, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), &fixture.canvas());
        pressKey(Qt::Key_Return);
        pressKey(Qt::Key_Return);
        QCOMPARE(controls.size(), size_t(3));
        QCOMPARE(zrn::rectOf(controls[1]), (zrn::TwipsRect{120, 615, 1500, 300}));
        QCOMPARE(zrn::rectOf(controls[2]), (zrn::TwipsRect{120, 1035, 1500, 300}));
        pressKey(Qt::Key_Escape);
        QVERIFY(!fixture.document().armedKind());
    }

    void ctrlTabWalksTheControlOrder() {
        GuiFixture fixture;
        drawControl(fixture, kButtonTool, {10, 10}, {90, 40});
        drawControl(fixture, kCheckBoxTool, {10, 60}, {90, 80});
        drawControl(fixture, kButtonTool, {10, 100}, {90, 130});
        const auto& controls = fixture.document().design().controls;
        auto idAt = [&controls](size_t i) {
            return std::optional<ControlId>(ControlId{controls[i].kind, controls[i].index});
        };
        fixture.document().select(std::nullopt);
        fixture.main().panel().focusFirstField();
        pressKey(Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(fixture.document().selection(), idAt(0));
        QVERIFY(fixture.canvas().isAncestorOf(QApplication::focusWidget()) ||
                QApplication::focusWidget() == &fixture.canvas());
        pressKey(Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(fixture.document().selection(), idAt(1));
        pressKey(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(fixture.document().selection(), idAt(0));
        pressKey(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(fixture.document().selection(), idAt(2));
        // The arrow keys then move the control selected.
        const float left = controls[2].left;
        pressKey(Qt::Key_Right);
        QCOMPARE(controls[2].left, left + 15);
    }

    void tabAndShiftTabLeaveTheCanvas() {
        GuiFixture fixture;
        fixture.canvas().setFocus(Qt::MouseFocusReason);
        pressKey(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("fontP"));
        pressKey(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), &fixture.canvas());

        // From a control just drawn with the mouse, Tab goes on to the first tool.
        drawSelected(fixture, kButtonTool, {10, 10}, {90, 40});
        QWidget* focused = QApplication::focusWidget();
        QVERIFY(focused == &fixture.canvas() || fixture.canvas().isAncestorOf(focused));
        pressKey(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), fixture.main().toolbox().tool(0));
    }

    void enterOrF2EditsTheSelectedCaption() {
        GuiFixture fixture;
        const ControlId button = drawSelected(fixture, kButtonTool, {10, 10}, {90, 40});
        fixture.canvas().setFocus(Qt::TabFocusReason);
        pressKey(Qt::Key_F2);
        QWidget* editor = QApplication::focusWidget();
        QCOMPARE(editor->objectName(), QStringLiteral("captionEditor"));
        typeText(editor, QStringLiteral("Go"));
        pressKey(Qt::Key_Return);
        QCOMPARE(fixture.document().control(button)->text, std::string("Go"));
        QCOMPARE(QApplication::focusWidget(), &fixture.canvas());
    }
};

ZRN_GUI_TEST_MAIN(KeyboardTest)
#include "KeyboardTest.moc"
