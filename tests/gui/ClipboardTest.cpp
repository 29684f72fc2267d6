#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QStatusBar>
#include <QTest>

#include "GuiFixture.h"
#include "GuiTestMain.h"
#include "app/ClipboardCommands.h"
#include "app/MainActions.h"
#include "canvas/DesignCanvas.h"

using zrn::ControlKind;

namespace {

const ControlId kButton1{ControlKind::Button, 1};
const ControlId kButton2{ControlKind::Button, 2};
const ControlId kButton3{ControlKind::Button, 3};

QWidget* widget(GuiFixture& fixture, ControlId id) { return fixture.canvas().widgetFor(id); }

const zrn::PlacedControl& control(GuiFixture& fixture, ControlId id) { return *fixture.document().control(id); }

// Button1 at 300, 300 twips and Button2, captioned "OK", at 300, 1200;
// both selected.
void placeTwoSelected(GuiFixture& fixture) {
    drawControl(fixture, 5, {20, 20}, {100, 45});
    drawControl(fixture, 5, {20, 80}, {100, 105});
    fixture.arrange([](zrn::Design& design) { design.findControl(kButton2.kind, kButton2.index)->text = "OK"; });
    Mouse::click(widget(fixture, kButton1));
    Mouse::click(widget(fixture, kButton2), {2, 2}, Qt::ControlModifier);
}

// Keeps the pointer off the canvas, so that a paste goes beside the
// originals.
void pointerAway() { QCursor::setPos(QPoint(0, 0)); }

QString statusText(GuiFixture& fixture) { return fixture.main().statusBar()->currentMessage(); }

}  // namespace

class ClipboardTest : public QObject {
    Q_OBJECT
private slots:
    void copyInOneDesignPasteInAnother() {
        {
            GuiFixture first;
            placeTwoSelected(first);
            // The keys reach the command although a button has the focus.
            pressKey(Qt::Key_C, Qt::ControlModifier);
        }
        const QMimeData* data = QApplication::clipboard()->mimeData();
        QCOMPARE(data->text(),
                 QStringLiteral("button/1/300/300/1200/375/Button1/\r\nbutton/2/300/1200/1200/375/OK/\r\n"));
        QCOMPARE(QString::fromUtf8(data->data(ClipboardCommands::kStatementsFormat)),
                 QStringLiteral("button  #main.button1, \"Button1\", [button1.click], UL, 20, 20, 80, 25\r\n"
                                "button  #main.button2, \"OK\", [button2.click], UL, 20, 80, 80, 25\r\n"));

        GuiFixture second;
        drawControl(second, 5, {200, 20}, {280, 45});  // Button1 is taken here
        pointerAway();
        pressKey(Qt::Key_V, Qt::ControlModifier);
        // The lowest free indexes; the default text follows the new index,
        // the user's own stays. One snap step right and down.
        const auto& pasted2 = control(second, kButton2);
        const auto& pasted3 = control(second, kButton3);
        QCOMPARE(pasted2.text, std::string("Button2"));
        QCOMPARE(pasted3.text, std::string("OK"));
        QCOMPARE(QPointF(pasted2.left, pasted2.top), QPointF(400, 400));
        QCOMPARE(QPointF(pasted3.left, pasted3.top), QPointF(400, 1300));
        QCOMPARE(second.document().selectedIds(), (std::vector<ControlId>{kButton2, kButton3}));
        QVERIFY(widget(second, kButton3)->isVisible());
        QCOMPARE(second.main().actions().editUndo->text(), QStringLiteral("&Undo Paste 2 Controls"));
        pressKey(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(second.document().design().controls.size(), size_t(1));
        QVERIFY(!widget(second, kButton2));
    }

    void pasteLandsAtThePointerOverTheCanvas() {
        GuiFixture fixture;
        QApplication::clipboard()->setText(
            QStringLiteral("button/7/1000/1000/1200/375/Go/\nstatictext/1/1000/1600/900/300/StaticText1/\n"));
        QCursor::setPos(fixture.canvas().mapToGlobal(QPoint(200, 150)));
        fixture.main().actions().editPaste->trigger();
        QCOMPARE(QPointF(control(fixture, kButton1).left, control(fixture, kButton1).top), QPointF(3000, 2250));
        const auto& text = *fixture.document().control({ControlKind::StaticText, 1});
        QCOMPARE(QPointF(text.left, text.top), QPointF(3000, 2850));
        pointerAway();
    }

    void textThatIsNoControlsPastesNothing() {
        GuiFixture fixture;
        for (const QString& text : {QStringLiteral("Hello"), QStringLiteral("button/1/1/2/"), QString()}) {
            QApplication::clipboard()->setText(text);
            fixture.main().actions().editPaste->trigger();
            QVERIFY(fixture.document().design().controls.empty());
            QVERIFY(statusText(fixture).startsWith(QStringLiteral("Nothing pasted: the clipboard holds no controls.")));
            fixture.main().statusBar()->clearMessage();
        }
        QCOMPARE(fixture.document().undoStack().count(), 0);
    }

    void controlsWhoseTextsHoldControlCharactersAreNotPasted() {
        GuiFixture fixture;
        for (const QString& text : {QStringLiteral("button/1/1000/1000/1200/375/Evil\rbutton/2/0/0/10/10/X/\r\n"),
                                    QStringLiteral("statictext/1/0/0/900/300/Tab\there/\n")}) {
            QApplication::clipboard()->setText(text);
            fixture.main().actions().editPaste->trigger();
            QVERIFY(fixture.document().design().controls.empty());
            QVERIFY(statusText(fixture).startsWith(
                QStringLiteral("Nothing pasted: a text on the clipboard holds a control character")));
            fixture.main().statusBar()->clearMessage();
        }
        QCOMPARE(fixture.document().undoStack().count(), 0);
    }

    void duplicateAndCutAreOneStepEach() {
        GuiFixture fixture;
        placeTwoSelected(fixture);
        pointerAway();
        QApplication::clipboard()->setText(QStringLiteral("untouched"));
        pressKey(Qt::Key_D, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("untouched"));
        QCOMPARE(fixture.document().design().controls.size(), size_t(4));
        QCOMPARE(fixture.document().selectedIds(), (std::vector<ControlId>{kButton3, {ControlKind::Button, 4}}));
        QCOMPARE(control(fixture, kButton3).left, 400.0f);
        // Duplicating again lands one step further, not on the copies.
        pressKey(Qt::Key_D, Qt::ControlModifier);
        QCOMPARE(fixture.document().control({ControlKind::Button, 5})->left, 500.0f);

        pressKey(Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(fixture.document().design().controls.size(), size_t(4));
        QVERIFY(QApplication::clipboard()->text().startsWith(QStringLiteral("button/5/500/500/")));
        QCOMPARE(fixture.main().actions().editUndo->text(), QStringLiteral("&Undo Cut 2 Controls"));
        pressKey(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(fixture.document().design().controls.size(), size_t(6));
        QCOMPARE(fixture.document().selectedIds().size(), size_t(2));
    }

    void runModeRefusesCutAndPaste() {
        GuiFixture fixture;
        placeTwoSelected(fixture);
        fixture.main().enterRunMode();
        fixture.main().actions().editCut->trigger();
        fixture.main().actions().editPaste->trigger();
        QCOMPARE(fixture.document().design().controls.size(), size_t(2));
        QCOMPARE(fixture.dialogs.shown.size(), 2);
        QCOMPARE(fixture.dialogs.shown[0].text, QStringLiteral("Form is in Run mode."));
    }
};

ZRN_GUI_TEST_MAIN(ClipboardTest)
#include "ClipboardTest.moc"
