#include <QAction>
#include <QLineEdit>
#include <QStatusBar>
#include <QTest>
#include <QUndoStack>

#include "GuiFixture.h"
#include "GuiTestMain.h"
#include "SavedDesign.h"
#include "app/MainActions.h"
#include "app/OrderActions.h"
#include "canvas/DesignCanvas.h"
#include "codegen/GenerateCode.h"
#include "model/ControlNames.h"

namespace {

constexpr int kButtonTool = 5;

QLineEdit* nameField(GuiFixture& fixture) { return fixture.main().findChild<QLineEdit*>(QStringLiteral("cntrlName")); }

// Types a name into the panel's Control Name and presses Enter.
void enterName(GuiFixture& fixture, const QString& name) {
    QLineEdit* field = nameField(fixture);
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    typeText(field, name);
    QTest::keyClick(field, Qt::Key_Return);
}

// The section a label opens in a program, up to its "Wait".
QByteArray sectionOf(const QByteArray& program, const QByteArray& label) {
    const qsizetype at = program.indexOf("\r\n" + label + "\r\n");
    if (at < 0) return {};
    return program.mid(at + 2, program.indexOf("\r\nWait\r\n", at) - at);
}

// Whether every control whose text is among texts finds the user's line for
// it ("notice \"Small code\"") in its own click handler in the program.
bool codeFollowsControls(GuiFixture& fixture, const QByteArray& program, const QStringList& texts) {
    const zrn::Design& design = fixture.document().design();
    const auto names = zrn::generatedNames(design);
    for (size_t i = 0; i < names.size(); ++i) {
        const QString text = QString::fromStdString(design.controls[i].text);
        if (!texts.contains(text)) continue;
        const QByteArray label = "[" + QByteArray::fromStdString(names[i]) + ".click]";
        if (!sectionOf(program, label).contains("notice \"" + text.toUtf8() + " code\"")) {
            qWarning("%s holds no code for %s", label.constData(), qPrintable(text));
            return false;
        }
    }
    return true;
}

std::string program(GuiFixture& fixture) { return zrn::generateCode(fixture.document().design(), "").program; }

}  // namespace

class NamesTest : public QObject {
    Q_OBJECT
private slots:
    void controlNameIsEditedInThePanelOneUndoStepEach() {
        GuiFixture fixture;
        drawSelected(fixture, kButtonTool, {10, 10}, {90, 40});
        const ControlId second = drawSelected(fixture, kButtonTool, {10, 60}, {90, 90});
        QCOMPARE(nameField(fixture)->text(), QStringLiteral("button2"));
        QVERIFY(!nameField(fixture)->isReadOnly());
        QUndoStack& undo = fixture.document().undoStack();
        const int steps = undo.count();

        enterName(fixture, QStringLiteral("cancel"));
        QCOMPARE(fixture.document().control(second)->name, std::string("cancel"));
        QCOMPARE(undo.count(), steps + 1);
        QCOMPARE(undo.undoText(), QStringLiteral("Rename Button2"));
        QVERIFY(program(fixture).find("button  #main.cancel, \"Button2\", [cancel.click], UL") != std::string::npos);

        // Cleared: the running name again, as its own step.
        enterName(fixture, QString());
        QCOMPARE(fixture.document().control(second)->name, std::string());
        QCOMPARE(nameField(fixture)->text(), QStringLiteral("button2"));
        QCOMPARE(undo.count(), steps + 2);
        fixture.main().actions().editUndo->trigger();
        QCOMPARE(fixture.document().control(second)->name, std::string("cancel"));
        QCOMPARE(nameField(fixture)->text(), QStringLiteral("cancel"));
        fixture.main().actions().editUndo->trigger();
        QCOMPARE(fixture.document().control(second)->name, std::string());
    }

    void refusedNamesChangeNothingAndSayWhy() {
        GuiFixture fixture;
        const ControlId first = drawSelected(fixture, kButtonTool, {10, 10}, {90, 40});
        enterName(fixture, QStringLiteral("ok"));
        drawSelected(fixture, kButtonTool, {10, 60}, {90, 90});
        const zrn::Design before = fixture.document().design();
        const int steps = fixture.document().undoStack().count();
        const struct {
            const char* typed;
            const char* said;
        } cases[] = {
            {"OK", "button2 cannot be named OK: another control is named ok."},
            {"button1", "button2 cannot be named button1: a kind's word with a number is kept for the running names."},
            {"2go", "button2 cannot be named 2go: a name starts with a letter."},
            {"go on", "button2 cannot be named go on: a name holds only letters and digits."},
        };
        for (const auto& c : cases) {
            enterName(fixture, QString::fromLatin1(c.typed));
            QCOMPARE(fixture.main().statusBar()->currentMessage(), QString::fromLatin1(c.said));
            QCOMPARE(nameField(fixture)->text(), QStringLiteral("button2"));
        }
        QCOMPARE(fixture.document().design(), before);
        QCOMPARE(fixture.document().undoStack().count(), steps);
        QCOMPARE(fixture.document().control(first)->name, std::string("ok"));
    }

    // The sample's radio buttons "Small", "Medium" and "Large", with code
    // written under Medium's and Large's handlers: Medium is deleted.
    void codeStaysWithItsRadioButtonWhenTheOneBeforeIsDeleted() {
        SavedDesign sample(QStringLiteral(ZRN_SOURCE_DIR "/docs/sample.zrn"));
        GuiFixture& fixture = *sample.fixture;
        const QString& code = sample.program;
        replaceInFile(code, "[radiobutton2.click]\r\n", "[radiobutton2.click]\r\nnotice \"Medium it is\"\r\n");
        replaceInFile(code, "[radiobutton3.click]\r\n", "[radiobutton3.click]\r\nnotice \"Large it is\"\r\n");

        const ControlId medium{zrn::ControlKind::RadioButton, 2};
        Mouse::click(fixture.canvas().widgetFor(medium));
        pressKey(Qt::Key_Delete);
        QVERIFY(!fixture.document().control(medium));
        fixture.main().actions().fileSave->trigger();

        const QByteArray saved = contentsOf(code);
        QVERIFY(saved.contains("radiobutton  #main.radiobutton2, \"Large\", [radiobutton2.click], [loop], "));
        QVERIFY(sectionOf(saved, "[radiobutton2.click]").contains("notice \"Large it is\""));
        QVERIFY(!saved.contains("[radiobutton3.click]"));
        QVERIFY(sectionOf(saved, "[radiobutton2Deleted.click]").contains("notice \"Medium it is\""));
        QVERIFY(fixture.dialogs.reports.join(u'\n').contains(
            QStringLiteral("The code written for the deleted control radiobutton2 is kept under "
                           "[radiobutton2Deleted.click], which no control branches to.")));
        QVERIFY(!fixture.main().isWindowModified());

        // Saved again with nothing changed: the user's program stays as it is.
        fixture.arrange([](zrn::Design& changed) { changed.controls[0].left += 15; });
        fixture.main().actions().fileSave->trigger();
        const QByteArray again = contentsOf(code);
        QVERIFY(sectionOf(again, "[radiobutton2.click]").contains("notice \"Large it is\""));
        QVERIFY(sectionOf(again, "[radiobutton2Deleted.click]").contains("notice \"Medium it is\""));
    }

    // Several saves, each after a rename, a reorder or a deletion: the code
    // written once for each control stays with it throughout.
    void codeFollowsItsControlsFromSaveToSave() {
        SavedDesign sample(QStringLiteral(ZRN_SOURCE_DIR "/docs/sample.zrn"));
        GuiFixture& fixture = *sample.fixture;
        const QString& code = sample.program;
        QAction* save = fixture.main().actions().fileSave;
        const QStringList texts{QStringLiteral("Small"), QStringLiteral("Medium"), QStringLiteral("Large"),
                                QStringLiteral("&Order"), QStringLiteral("Cancel")};
        const char* const labels[] = {"radiobutton1", "radiobutton2", "radiobutton3", "button1", "button2"};
        for (int i = 0; i < texts.size(); ++i) {
            const QByteArray label = QByteArray("[") + labels[i] + ".click]\r\n";
            replaceInFile(code, label, label + "notice \"" + texts[i].toUtf8() + " code\"\r\n");
        }
        const ControlId small{zrn::ControlKind::RadioButton, 1};
        const ControlId large{zrn::ControlKind::RadioButton, 3};
        const ControlId order{zrn::ControlKind::Button, 1};
        const ControlId cancel{zrn::ControlKind::Button, 2};
        OrderActions& orderActions = fixture.main().orderActions();

        Mouse::click(fixture.canvas().widgetFor(order));
        enterName(fixture, QStringLiteral("order"));
        save->trigger();
        QVERIFY(sectionOf(contentsOf(code), "[order.click]").contains("notice \"&Order code\""));
        QVERIFY(codeFollowsControls(fixture, contentsOf(code), texts));

        Mouse::click(fixture.canvas().widgetFor(small));
        orderActions.bringToFront()->trigger();
        save->trigger();
        QVERIFY(sectionOf(contentsOf(code), "[radiobutton3.click]").contains("notice \"Small code\""));
        QVERIFY(codeFollowsControls(fixture, contentsOf(code), texts));

        Mouse::click(fixture.canvas().widgetFor(cancel));
        orderActions.sendToBack()->trigger();
        save->trigger();
        QVERIFY(sectionOf(contentsOf(code), "[button1.click]").contains("notice \"Cancel code\""));
        QVERIFY(codeFollowsControls(fixture, contentsOf(code), texts));

        Mouse::click(fixture.canvas().widgetFor(large));
        pressKey(Qt::Key_Delete);
        save->trigger();
        const QByteArray last = contentsOf(code);
        QVERIFY(codeFollowsControls(fixture, last, texts));
        QVERIFY(sectionOf(last, "[radiobutton2Deleted.click]").contains("notice \"Large code\""));
        QVERIFY(!fixture.main().isWindowModified());
    }

    void windowHandleIsEditedWhenTheWindowIsShown() {
        GuiFixture fixture;
        drawSelected(fixture, kButtonTool, {10, 10}, {90, 40});
        Mouse::click(&fixture.canvas(), {300, 200});
        QCOMPARE(nameField(fixture)->text(), QStringLiteral("main"));
        enterName(fixture, QStringLiteral("calc"));
        QCOMPARE(fixture.document().design().handle, std::string("calc"));
        QCOMPARE(fixture.document().undoStack().undoText(), QStringLiteral("Change Window Handle"));
        const std::string code = program(fixture);
        QVERIFY(code.find("button  #calc.button1, ") != std::string::npos);
        QVERIFY(code.find("Open \"Untitled\" for window as #calc\r\n#calc \"trapclose [quit]\"") != std::string::npos);
        QVERIFY(code.find("close #calc : END") != std::string::npos);

        enterName(fixture, QStringLiteral("#x"));
        QCOMPARE(fixture.main().statusBar()->currentMessage(),
                 QStringLiteral("The window's handle cannot be #x: a name starts with a letter."));
        QCOMPARE(fixture.document().design().handle, std::string("calc"));
        enterName(fixture, QString());
        QCOMPARE(fixture.document().design().handle, std::string("main"));
        QCOMPARE(nameField(fixture)->text(), QStringLiteral("main"));
    }
};

ZRN_GUI_TEST_MAIN(NamesTest)
#include "NamesTest.moc"
