#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>
#include <QTextBlock>

#include "GuiFixture.h"
#include "GuiTestMain.h"
#include "app/AlignActions.h"
#include "app/CanvasCommands.h"
#include "app/CanvasContextMenu.h"
#include "app/MainActions.h"
#include "app/OrderActions.h"
#include "canvas/CaptionEditor.h"
#include "canvas/DesignCanvas.h"
#include "codeview/CodeDock.h"

namespace {

constexpr int kStaticTextTool = 2;
constexpr int kButtonTool = 5;
constexpr int kListBoxTool = 9;

// A right-click as the window system gives it: the press and release, then
// the context-menu event.
void rightClick(QWidget* widget, QPoint at) {
    Mouse::press(widget, at, Qt::RightButton);
    Mouse::release(widget, at, Qt::RightButton);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &event);
}

void doubleClick(QWidget* widget, QPoint at) {
    Mouse::click(widget, at);
    const QPoint global = widget->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonDblClick, QPointF(at), QPointF(global), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    Mouse::release(widget, at);
}

QMenu* openMenu() {
    QMenu* menu = nullptr;
    const bool open = QTest::qWaitFor([&menu] {
        menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        return menu != nullptr;
    });
    return open ? menu : nullptr;
}

QStringList itemTexts(const QMenu* menu) {
    QStringList texts;
    for (const QAction* action : menu->actions())
        texts << (action->isSeparator() ? QStringLiteral("-") : QString(action->text()).remove(u'&'));
    return texts;
}

void choose(QMenu* menu, const QAction* action) {
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(const_cast<QAction*>(action)).center());
}

QWidget* widgetOf(GuiFixture& fixture, ControlId id) { return fixture.canvas().widgetFor(id); }

}  // namespace

// The canvas's context menus, captions edited on the canvas and the way to
// a control's code.
class CanvasMenuTest : public QObject {
    Q_OBJECT
private slots:
    void rightClickOnAControlSelectsItAndOffersItsCommands() {
        GuiFixture fixture;
        const ControlId button = drawSelected(fixture, kButtonTool, {10, 10}, {90, 40});
        drawControl(fixture, kStaticTextTool, {10, 60}, {90, 80});
        fixture.document().select(std::nullopt);
        const QPoint start = widgetOf(fixture, button)->pos();
        // A right-button drag moves nothing and draws no band.
        Mouse::drag(widgetOf(fixture, button), {5, 5}, {45, 35}, Qt::RightButton);
        QCOMPARE(widgetOf(fixture, button)->pos(), start);
        rightClick(widgetOf(fixture, button), {5, 5});
        QCOMPARE(fixture.document().selection(), std::optional<ControlId>(button));
        QMenu* menu = openMenu();
        QVERIFY(menu);
        QCOMPARE(menu, fixture.main().canvasCommands().contextMenu().controlMenu());
        QCOMPARE(itemTexts(menu), (QStringList{"Cut", "Copy", "Paste", "Duplicate", "Delete Control", "-", "Align",
                                               "Order", "-", "Go to Code", "Properties"}));
        // The menu bar's own commands, one action each.
        const MainActions& a = fixture.main().actions();
        QCOMPARE(menu->actions()[3], a.editDuplicate);
        QCOMPARE(menu->actions()[6]->menu(), fixture.main().alignActions().menu());
        QCOMPARE(menu->actions()[7]->menu(), fixture.main().orderActions().menu());
        choose(menu, a.editDuplicate);
        QCOMPARE(fixture.document().design().controls.size(), size_t(3));
    }

    void rightClickInsideTheSelectionKeepsIt() {
        GuiFixture fixture;
        const ControlId button = drawSelected(fixture, kButtonTool, {10, 10}, {90, 40});
        drawControl(fixture, kStaticTextTool, {10, 60}, {90, 80});
        fixture.main().actions().editSelectAll->trigger();
        QCOMPARE(fixture.document().selectedIds().size(), size_t(2));
        rightClick(widgetOf(fixture, button), {5, 5});
        QMenu* menu = openMenu();
        QVERIFY(menu);
        QCOMPARE(fixture.document().selectedIds().size(), size_t(2));
        choose(menu, fixture.main().actions().fileDelete);
        QVERIFY(fixture.document().design().controls.empty());
    }

    void rightClickOnTheBackgroundOffersTheWindowsCommands() {
        GuiFixture fixture;
        drawControl(fixture, kButtonTool, {10, 10}, {90, 40});
        drawControl(fixture, kStaticTextTool, {10, 60}, {90, 80});
        rightClick(&fixture.canvas(), {200, 150});
        QMenu* menu = openMenu();
        QVERIFY(menu);
        QCOMPARE(menu, fixture.main().canvasCommands().contextMenu().backgroundMenu());
        QCOMPARE(itemTexts(menu),
                 (QStringList{"Paste", "Select All", "-", "Preview Window", "Menu Editor...", "Popup Menu Editor..."}));
        choose(menu, fixture.main().actions().editSelectAll);
        QCOMPARE(fixture.document().selectedIds().size(), size_t(2));
    }

    void goToCodeShowsTheStatementAndTheFirstHandler() {
        GuiFixture fixture;
        const ControlId button = drawSelected(fixture, kButtonTool, {10, 10}, {90, 40});
        QVERIFY(!fixture.main().codeDock().isVisible());
        rightClick(widgetOf(fixture, button), {5, 5});
        QMenu* menu = openMenu();
        QVERIFY(menu);
        choose(menu, fixture.main().actions().viewGoToCode);
        CodeDock& dock = fixture.main().codeDock();
        QTRY_VERIFY(dock.isVisible() && dock.upToDate());
        QTRY_VERIFY(dock.view()->hasFocus());
        const QTextBlock at = dock.view()->textCursor().block();
        QVERIFY2(at.text().startsWith(QLatin1String("[button1")), qPrintable(at.text()));
        QVERIFY(dock.view()->viewport()->rect().contains(dock.view()->cursorRect()));
        // The statement is marked with the control's other lines.
        const int statement =
            static_cast<int>(dock.view()
                                 ->toPlainText()
                                 .left(dock.view()->toPlainText().indexOf(QLatin1String("#main.button1")))
                                 .count(u'\n'));
        const std::vector<int> marked = dock.highlightedLines();
        QVERIFY(std::find(marked.begin(), marked.end(), statement) != marked.end());
    }

    void propertiesGivesThePanelTheKeyboard() {
        GuiFixture fixture;
        const ControlId button = drawSelected(fixture, kButtonTool, {10, 10}, {90, 40});
        rightClick(widgetOf(fixture, button), {5, 5});
        QMenu* menu = openMenu();
        QVERIFY(menu);
        choose(menu, fixture.main().actions().viewProperties);
        QTRY_COMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("cntrlName"));
    }

    void doubleClickEditsTheCaptionInPlace() {
        GuiFixture fixture;
        const ControlId button = drawSelected(fixture, kButtonTool, {10, 10}, {90, 40});
        QUndoStack& history = fixture.document().undoStack();
        CaptionEditor& editor = fixture.canvas().captionEditor();

        // Escape: nothing changes.
        doubleClick(widgetOf(fixture, button), {5, 5});
        QVERIFY(editor.isVisible() && editor.hasFocus());
        QCOMPARE(editor.text(), QStringLiteral("Button1"));
        QCOMPARE(editor.geometry().topLeft(), widgetOf(fixture, button)->pos());
        const int steps = history.count();
        typeText(&editor, QStringLiteral("Gone"));
        pressKey(Qt::Key_Escape);
        QVERIFY(!editor.isVisible());
        QCOMPARE(fixture.document().control(button)->text, std::string("Button1"));
        QCOMPARE(history.count(), steps);
        QCOMPARE(fixture.document().selection(), std::optional<ControlId>(button));

        // Enter: one step, and a character the files cannot hold is refused.
        doubleClick(widgetOf(fixture, button), {5, 5});
        typeText(&editor, QStringLiteral("O\u4E2DK"));
        QVERIFY(fixture.main().statusBar()->currentMessage().contains(QStringLiteral("\u4E2D")));
        pressKey(Qt::Key_Return);
        QCOMPARE(fixture.document().control(button)->text, std::string("OK"));
        QCOMPARE(history.count(), steps + 1);
        history.undo();
        QCOMPARE(fixture.document().control(button)->text, std::string("Button1"));

        // A click elsewhere commits too.
        doubleClick(widgetOf(fixture, button), {5, 5});
        typeText(&editor, QStringLiteral("Done"));
        Mouse::click(&fixture.canvas(), {300, 200});
        QVERIFY(!editor.isVisible());
        QCOMPARE(fixture.document().control(button)->text, std::string("Done"));
    }

    void doubleClickOnABoxWithoutACaptionGoesToItsCode() {
        GuiFixture fixture;
        const ControlId list = drawSelected(fixture, kListBoxTool, {10, 10}, {120, 100});
        doubleClick(widgetOf(fixture, list), {5, 5});
        QVERIFY(!fixture.canvas().captionEditor().isVisible());
        CodeDock& dock = fixture.main().codeDock();
        QTRY_VERIFY(dock.isVisible() && dock.view()->hasFocus());
        QVERIFY2(dock.view()->textCursor().block().text().startsWith(QLatin1String("[listbox1")),
                 qPrintable(dock.view()->textCursor().block().text()));
    }
    // In the sample's long program the handler lies far below the
    // statement: the view shows the handler's section whole, and keeps it
    // in sight when the dock takes its final height later (the window
    // system lays out a dock just opened after the scrolling).
    void goToCodeShowsTheWholeHandlerOfALongProgram() {
        GuiFixture fixture(QStringLiteral(ZRN_SOURCE_DIR "/docs/sample.zrn"));
        CodeDock& dock = fixture.main().codeDock();
        doubleClick(widgetOf(fixture, ControlId{zrn::ControlKind::ListBox, 1}), {5, 5});
        QTRY_VERIFY(dock.isVisible() && dock.view()->hasFocus());
        QPlainTextEdit* view = dock.view();
        const QTextBlock handler = view->textCursor().block();
        QCOMPARE(handler.text(), QStringLiteral("[listbox1.click]"));
        auto shown = [view](const QTextBlock& block) {
            QTextCursor at(block);
            return view->viewport()->rect().contains(view->cursorRect(at));
        };
        QVERIFY(shown(handler) && shown(handler.next()) && shown(handler.next().next()));
        fixture.main().resize(fixture.main().width(), fixture.main().height() - 100);
        QTRY_VERIFY(shown(handler) && shown(handler.next()));
    }
};

ZRN_GUI_TEST_MAIN(CanvasMenuTest)
#include "CanvasMenuTest.moc"
