#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QUndoStack>

#include "GuiFixture.h"
#include "GuiTestMain.h"
#include "app/MainActions.h"
#include "canvas/SelectionHandles.h"
#include "canvas/DesignCanvas.h"
#include "codegen/GenerateCode.h"
#include "menus/MenuEditorDialog.h"
#include "panel/Toolbox.h"

using zrn::ControlKind;

namespace {

QString designText(GuiFixture& fixture) {
    return QString::fromStdString(zrn::generateCode(fixture.document().design(), "date").designText);
}

void pick(GuiFixture& fixture, const char* name, const QString& text) {
    auto* box = fixture.main().findChild<QComboBox*>(QLatin1String(name));
    box->setCurrentIndex(box->findText(text));
    emit box->textActivated(text);
}

}  // namespace

class UndoTest : public QObject {
    Q_OBJECT
private slots:
    void everyEditUndoesAndRedoesWithTheKeyboard() {
        GuiFixture fixture;
        const zrn::Design start = fixture.document().design();
        QVERIFY(!fixture.main().isWindowModified());
        std::vector<zrn::Design> after;
        auto step = [&] { after.push_back(fixture.document().design()); };

        const ControlId button = drawSelected(fixture, 5, {20, 20}, {100, 50});
        step();
        QVERIFY(fixture.main().isWindowModified());
        Mouse::drag(fixture.canvas().widgetFor(button), {5, 5}, {35, 25});
        step();
        Mouse::drag(fixture.canvas().handles().handle(4), {4, 4}, {4, 24});
        step();
        auto* caption = fixture.main().findChild<QLineEdit*>(QStringLiteral("captionP"));
        caption->selectAll();
        typeText(caption, QStringLiteral("Go on"));  // one step for the whole word
        step();
        Mouse::click(&fixture.canvas(), {300, 200});
        pick(fixture, "bgP", QStringLiteral("Darkblue"));
        step();
        {
            MenuEditorDialog editor(MenuEditorFlavour::menuBar(), fixture.document(), fixture.dialogs, &fixture.main());
            editor.captionBox()->setText(QStringLiteral("&File"));
            editor.lineButton(0)->click();
            editor.saveAndExit();
        }
        step();
        Mouse::click(fixture.canvas().widgetFor(button));
        pressKey(Qt::Key_Delete);
        step();
        QCOMPARE(fixture.document().undoStack().count(), int(after.size()));
        QCOMPARE(fixture.main().actions().editUndo->text(), QStringLiteral("&Undo Delete Button1"));

        // Back to the start, one key press a step, each giving the design
        // (and so the saved bytes) as it stood.
        for (int i = int(after.size()) - 2; i >= -1; --i) {
            pressKey(Qt::Key_Z, Qt::ControlModifier);
            QVERIFY2(fixture.document().design() == (i >= 0 ? after[size_t(i)] : start),
                     qPrintable(QString::number(i)));
        }
        QVERIFY(!fixture.main().isWindowModified());
        QVERIFY(!fixture.main().actions().editUndo->isEnabled());
        QVERIFY(fixture.document().design().controls.empty());
        QVERIFY(!fixture.canvas().widgetFor(button));

        for (size_t i = 0; i < after.size(); ++i) {
            pressKey(i % 2 ? Qt::Key_Y : Qt::Key_Z,
                     i % 2 ? Qt::ControlModifier : Qt::ControlModifier | Qt::ShiftModifier);
            QVERIFY(fixture.document().design() == after[i]);
        }
        QVERIFY(fixture.main().isWindowModified());

        // Undoing the deletion brings the button back, selected.
        pressKey(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(fixture.document().selection(), std::optional<ControlId>(button));
        QVERIFY(fixture.canvas().handles().visible());
        QCOMPARE(qobject_cast<QWidget*>(fixture.canvas().widgetFor(button))->isVisible(), true);
        QCOMPARE(designText(fixture),
                 QString::fromStdString(zrn::generateCode(after[after.size() - 2], "date").designText));
    }

    void typingMergesPerFieldAndSelection() {
        GuiFixture fixture;
        const ControlId first = drawSelected(fixture, 5, {20, 20}, {100, 50});
        auto* caption = fixture.main().findChild<QLineEdit*>(QStringLiteral("captionP"));
        auto typeAtEnd = [caption](const QString& text) {
            caption->end(false);
            typeText(caption, text);
        };
        typeAtEnd(QStringLiteral("ab"));
        const ControlId second = drawSelected(fixture, 5, {20, 80}, {100, 110});
        typeAtEnd(QStringLiteral("cd"));
        Mouse::click(fixture.canvas().widgetFor(first));
        typeAtEnd(QStringLiteral("ef"));
        // Two drawings and three runs of typing.
        QCOMPARE(fixture.document().undoStack().count(), 5);
        QCOMPARE(fixture.document().control(first)->text, std::string("Button1abef"));
        QCOMPARE(fixture.document().control(second)->text, std::string("Button2cd"));
    }

    void offerToSaveOnlyWhenModified() {
        GuiFixture fixture;
        fixture.main().settings.askToSave = 1;
        fixture.main().files().newDesign();  // nothing to lose: no question
        QVERIFY(fixture.dialogs.shown.isEmpty());
        drawControl(fixture, 5, {20, 20}, {100, 50});
        fixture.dialogs.answers.enqueue(QMessageBox::Cancel);
        fixture.main().files().newDesign();
        QCOMPARE(fixture.dialogs.shown.size(), 1);
        pressKey(Qt::Key_Z, Qt::ControlModifier);  // back to the saved state
        fixture.main().files().newDesign();
        QCOMPARE(fixture.dialogs.shown.size(), 1);
        QCOMPARE(fixture.document().undoStack().count(), 0);  // New starts an empty history
    }
};

ZRN_GUI_TEST_MAIN(UndoTest)
#include "UndoTest.moc"
