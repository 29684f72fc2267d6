#include <QCheckBox>
#include <QMessageBox>
#include <QFile>
#include <QSettings>
#include <QTest>

#include "GuiFixture.h"
#include "GuiTestMain.h"
#include "SavedDesign.h"
#include "app/ExternalTools.h"
#include "app/MainActions.h"
#include "app/OptionsDialog.h"

namespace {

constexpr int kButtonTool = 5;

const QByteArray kStub = "[button1.click]\r\n'Place your code here\r\n";
const QByteArray kCode = "[button1.click]\r\nnotice \"Hello\"\r\n";
const QByteArray kAfterOpen = "#main \"trapclose [quit]\"\r\n";
const QByteArray kSetUpLine = "#main \"trapclose [quit]\"\r\n#main.listbox1 \"reload\"\r\n";

}  // namespace

// Saving over a program the user edited keeps the user's code.
class KeptCodeTest : public QObject {
    Q_OBJECT
private slots:
    void editedCodeIsKeptWhenAButtonIsAdded() {
        SavedDesign saved;
        replaceInFile(saved.program, kStub, kCode);
        replaceInFile(saved.program, kAfterOpen, kSetUpLine);
        drawControl(*saved.fixture, kButtonTool, {20, 150}, {100, 180});
        saved.fixture->main().actions().fileSave->trigger();
        const QByteArray program = contentsOf(saved.program);
        QVERIFY(program.contains(kCode));
        QVERIFY(program.contains(kSetUpLine));
        QVERIFY(program.contains("button  #main.button2, \"Button2\", [button2.click], UL, 20, "));
        QVERIFY(program.contains("[button2.click]\r\n'Place your code here\r\nWait\r\n"));
        // Only conflicts are worth a box.
        QVERIFY(saved.fixture->dialogs.shown.isEmpty());
        QVERIFY(!saved.fixture->main().isWindowModified());
    }

    void conflictsAreSettledAndReported() {
        SavedDesign saved;
        replaceInFile(saved.program, "\"Button1\", [button1.click], UL, 40, 40,",
                      "\"Go\", [button1.click], UL, 40, 40,");
        saved.fixture->arrange([](zrn::Design& design) { design.controls[0].left = 900; });
        saved.fixture->main().actions().fileSave->trigger();
        // The user's line stays, as a comment right above the designer's.
        QVERIFY(contentsOf(saved.program)
                    .contains("\r\n'ZRN kept: button  #main.button1, \"Go\", [button1.click], UL, 40, 40, 113, 33\r\n"
                              "button  #main.button1, \"Button1\", [button1.click], UL, 60, 40,"));
        QCOMPARE(saved.fixture->dialogs.shown.size(), 1);
        const auto report = saved.fixture->dialogs.shown.constFirst();
        QCOMPARE(report.kind, QStringLiteral("report"));
        QCOMPARE(report.title, QStringLiteral(" ZRN"));
        QCOMPARE(report.text, QStringLiteral("The code edited in \"form.bas\" was kept. Where it and the design "
                                             "changed the same lines:"));
        QCOMPARE(saved.fixture->dialogs.reports.constFirst(),
                 QStringLiteral("Line 27: the designer's version was kept (the designer generates these lines). "
                                "Yours stays right above it, as comments that begin with \"'ZRN kept: \":\n"
                                "    button  #main.button1, \"Go\", [button1.click], UL, 40, 40, 113, 33"));
    }

    // However many lines the designer won over, the report lists each of
    // them (it scrolls), and the program keeps each as a comment.
    void theReportHidesNoLine() {
        SavedDesign saved;
        QByteArray usersLines;
        for (int i = 0; i < 60; ++i) usersLines += "WindowWidth = " + QByteArray::number(500 + i) + "\r\n";
        replaceInFile(saved.program, "WindowWidth = 490 : WindowHeight = 306\r\n", usersLines);
        saved.fixture->arrange([](zrn::Design& design) { design.width += 300; });
        saved.fixture->main().actions().fileSave->trigger();
        QCOMPARE(saved.fixture->dialogs.shown.size(), 1);
        QCOMPARE(saved.fixture->dialogs.shown.constFirst().kind, QStringLiteral("report"));
        const QString report = saved.fixture->dialogs.reports.constFirst();
        QVERIFY2(!report.contains(QStringLiteral("more")), qPrintable(report));
        const QByteArray program = contentsOf(saved.program);
        for (int i = 0; i < 60; ++i) {
            QVERIFY2(report.contains(QStringLiteral("\n    WindowWidth = %1").arg(500 + i)), qPrintable(report));
            QVERIFY(program.contains("\r\n'ZRN kept: WindowWidth = " + QByteArray::number(500 + i) + "\r\n"));
        }
    }

    // A merge that would leave a label undefined or defined twice would write
    // a program that does not run: it is refused, and both files stay.
    void aMergeThatWouldBreakTheLabelsIsRefused() {
        SavedDesign saved;
        replaceInFile(saved.program, kStub, "[button1.click]\r\ngosub [Cutclick]\r\n");
        const QByteArray before = contentsOf(saved.program);
        const QByteArray design = contentsOf(saved.design);
        saved.fixture->arrange([](zrn::Design& d) { d.popupMenuTable = {}; });
        saved.fixture->main().actions().fileSave->trigger();
        QCOMPARE(saved.fixture->dialogs.shown.last().kind, QStringLiteral("message"));
        QCOMPARE(saved.fixture->dialogs.shown.last().text,
                 QStringLiteral("Could not save \"%1\": the code in it could not be merged: the merged program "
                                "would not run: it would branch to [Cutclick], which it does not define")
                     .arg(saved.program));
        QCOMPARE(contentsOf(saved.program), before);
        QCOMPARE(contentsOf(saved.design), design);
        QVERIFY(saved.fixture->main().isWindowModified());
    }

    // A program with no design beside it: the user is asked, unless the
    // save dialog has just asked, or the option is off.
    void programWithoutItsDesign_data() {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<bool>("fromSaveDialog");
        QTest::addColumn<bool>("keepEditedCode");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("replaced");
        QTest::newRow("Replace") << "Replace" << false << true << true << true;
        QTest::newRow("Cancel") << "Cancel" << false << true << true << false;
        QTest::newRow("closed box") << QString() << false << true << true << false;
        QTest::newRow("save dialog asked") << QString() << true << true << false << true;
        QTest::newRow("option off") << QString() << false << false << false << true;
    }

    void programWithoutItsDesign() {
        QFETCH(QString, choice);
        QFETCH(bool, fromSaveDialog);
        QFETCH(bool, keepEditedCode);
        QFETCH(bool, asked);
        QFETCH(bool, replaced);
        QTemporaryDir folder;
        const QString program = folder.filePath(QStringLiteral("old.bas"));
        // Generated once (it has the banner) and edited; its design is gone.
        const QByteArray old = "'**** Generated using LB Brolan v1.0 - 12/1/2026 9:00:00 ****\r\nprint \"edited\"\r\n";
        writeFile(program, old);
        GuiFixture fixture;
        fixture.main().settings.keepEditedCode = keepEditedCode;
        drawControl(fixture, kButtonTool, {20, 20}, {100, 50});
        if (fromSaveDialog) {
            fixture.dialogs.saveNames.enqueue(program);
        } else {
            // A name typed without ".bas": the dialog asked about another file.
            fixture.dialogs.saveNames.enqueue(folder.filePath(QStringLiteral("old")));
        }
        if (!choice.isEmpty()) fixture.dialogs.choices.enqueue(choice);
        fixture.main().actions().fileSave->trigger();
        QCOMPARE(fixture.dialogs.shown.last().kind == QStringLiteral("choose"), asked);
        if (asked)
            QCOMPARE(fixture.dialogs.shown.last().text,
                     QStringLiteral("\"old.bas\" exists, and there is no design file \"%1\" beside it, so the code "
                                    "edited in it cannot be told from generated code.\n\nReplace it with the "
                                    "generated program?")
                         .arg(folder.filePath(QStringLiteral("old.zrn"))));
        QCOMPARE(contentsOf(program) != old, replaced);
        QCOMPARE(QFile::exists(folder.filePath(QStringLiteral("old.zrn"))), replaced);
        QCOMPARE(fixture.main().isWindowModified(), !replaced);
    }

    // A program without the designer's banner was written by hand: Save
    // never writes over it, whatever design lies beside it and however the
    // file was chosen; it says so and asks for another name.
    void handWrittenProgramIsNeverReplaced_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("keepEditedCode");
        QTest::newRow("chosen in the save dialog") << "dialog" << true;
        QTest::newRow("typed without .bas") << "typed" << true;
        QTest::newRow("option off") << "dialog" << false;
        QTest::newRow("its design beside it") << "opened" << true;
        QTest::newRow("its design beside it, option off") << "opened" << false;
        QTest::newRow("the offer to save") << "offer" << true;
    }

    void handWrittenProgramIsNeverReplaced() {
        QFETCH(QString, how);
        QFETCH(bool, keepEditedCode);
        QTemporaryDir folder;
        const QString program = folder.filePath(QStringLiteral("paint.bas"));
        const QByteArray handWritten = "' Paint\r\nnomainwin\r\nopen \"Paint\" for window as #w\r\nwait\r\n";
        writeFile(program, handWritten);
        const QString design = folder.filePath(QStringLiteral("paint.zrn"));
        QByteArray designBytes;
        if (how == QStringLiteral("opened")) {
            QFile::copy(QStringLiteral(ZRN_TEST_DATA "/fuller.zrn"), design);
            designBytes = contentsOf(design);
        }
        GuiFixture fixture(how == QStringLiteral("opened") ? design : QString());
        fixture.main().settings.keepEditedCode = keepEditedCode;
        drawControl(fixture, kButtonTool, {200, 150}, {280, 180});
        if (how == QStringLiteral("dialog") || how == QStringLiteral("offer"))
            fixture.dialogs.saveNames.enqueue(program);
        else if (how == QStringLiteral("typed"))
            fixture.dialogs.saveNames.enqueue(folder.filePath(QStringLiteral("paint")));
        // Asked again, the user cancels.
        fixture.dialogs.saveNames.enqueue(QString());
        if (how == QStringLiteral("offer")) {
            fixture.main().settings.askToSave = 1;
            fixture.dialogs.answers.enqueue(QMessageBox::Yes);
            fixture.main().files().newDesign();
        } else {
            fixture.main().actions().fileSave->trigger();
        }
        const QString refusal = QStringLiteral(
            "\"paint.bas\" is a program the designer did not write (it has no \"Generated using LB "
            "Brolan\" banner): it is never replaced.\n\nChoose another name for the design's program.");
        QVERIFY2(fixture.dialogs.texts().contains(refusal), qPrintable(fixture.dialogs.texts().join(QLatin1Char('|'))));
        QCOMPARE(fixture.dialogs.shown.last().kind, QStringLiteral("save"));
        QCOMPARE(contentsOf(program), handWritten);
        QCOMPARE(contentsOf(design), designBytes);
        QVERIFY(fixture.main().isWindowModified());
        // The design is still there: the offer to save stopped New.
        QCOMPARE(fixture.document().design().controls.empty(), false);

        // Asked again, another name saves the design.
        fixture.dialogs.saveNames.enqueue(program);
        fixture.dialogs.saveNames.enqueue(folder.filePath(QStringLiteral("paint-form.bas")));
        fixture.main().actions().fileSave->trigger();
        QCOMPARE(contentsOf(program), handWritten);
        QCOMPARE(contentsOf(design), designBytes);
        QVERIFY(contentsOf(folder.filePath(QStringLiteral("paint-form.bas"))).contains("#main.button"));
        QVERIFY(QFile::exists(folder.filePath(QStringLiteral("paint-form.zrn"))));
        QVERIFY(!fixture.main().isWindowModified());
        QCOMPARE(fixture.main().files().programPath(), folder.filePath(QStringLiteral("paint-form.bas")));
    }

    void optionOffReplacesTheEditedProgram() {
        SavedDesign saved;
        saved.fixture->main().settings.keepEditedCode = false;
        const QByteArray generated = contentsOf(saved.program);
        replaceInFile(saved.program, kStub, kCode);
        // The edit would be lost: the save asks first.
        saved.fixture->dialogs.choices.enqueue(QStringLiteral("Overwrite"));
        saved.fixture->main().actions().fileSave->trigger();
        QCOMPARE(saved.fixture->dialogs.shown.size(), 1);
        QVERIFY(saved.fixture->dialogs.shown.last().text.startsWith(
            QStringLiteral("\"form.bas\" was changed on disk after this window opened or last saved the design")));
        const QByteArray program = contentsOf(saved.program);
        QVERIFY(!program.contains(kCode));
        // Only the banner's date may differ from the first save.
        QCOMPARE(program.mid(program.indexOf("*\r\n\r\n")), generated.mid(generated.indexOf("*\r\n\r\n")));
    }

    void aProgramThatCannotBeMergedIsLeftAlone() {
        SavedDesign saved;
        replaceInFile(saved.program, kStub, QByteArray("[button1.click]\r\n\0\r\n", 20));
        const QByteArray before = contentsOf(saved.program);
        const QByteArray design = contentsOf(saved.design);
        saved.fixture->arrange([](zrn::Design& d) { d.controls[0].left = 900; });
        saved.fixture->main().actions().fileSave->trigger();
        QCOMPARE(saved.fixture->dialogs.shown.last().kind, QStringLiteral("message"));
        QVERIFY(saved.fixture->dialogs.shown.last().text.startsWith(
            QStringLiteral("Could not save \"%1\": the code in it could not be merged: ").arg(saved.program)));
        QCOMPARE(contentsOf(saved.program), before);
        QCOMPARE(contentsOf(saved.design), design);
        QVERIFY(saved.fixture->main().isWindowModified());
    }

    // The option lives in the settings store; "program.dat" keeps its two lines.
    void optionIsKeptInTheSettingsStore() {
        GuiFixture fixture;
        QVERIFY(fixture.main().settings.keepEditedCode);
        ExternalTools& tools = fixture.main().tools();
        tools.showOptions();
        QCheckBox* keep = tools.options()->keepCodeBox();
        QCOMPARE(keep->text(), QStringLiteral("Keep code edited in the program when saving"));
        QVERIFY(keep->isChecked());
        keep->setChecked(false);
        tools.options()->close();
        QVERIFY(!fixture.main().settings.keepEditedCode);
        QCOMPARE(QSettings().value(QStringLiteral("Settings/KeepEditedCode")).toBool(), false);
        QCOMPARE(contentsOf(fixture.programFile(QStringLiteral("program.dat"))), QByteArray("\r\n 0 \r\n"));
        tools.showOptions();
        QVERIFY(!tools.options()->keepCodeBox()->isChecked());
        tools.options()->close();

        fixture.window.reset();
        fixture.window = std::make_unique<MainWindow>(
            Platform{fixture.dialogs, fixture.launcher, ProgramFolders::beside(fixture.programFolder.path())});
        fixture.window->startUp({});
        QVERIFY(!fixture.window->settings.keepEditedCode);
    }
};

ZRN_GUI_TEST_MAIN(KeptCodeTest)
#include "KeptCodeTest.moc"
