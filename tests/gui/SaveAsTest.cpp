#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStatusBar>
#include <QTest>
#include <QWindow>

#include "GuiFixture.h"
#include "GuiTestMain.h"
#include "SavedDesign.h"
#include "app/MainActions.h"
#include "canvas/DesignCanvas.h"

namespace {

const QString kCaptionPrefix = QStringLiteral("LB Brolan v1.0 - ");

}  // namespace

// File > Save As, and a design named on the command line that does not exist yet.
class SaveAsTest : public QObject {
    Q_OBJECT
private slots:
    void saveAsMakesTheNewNameTheDocumentsAndLeavesTheOldFiles() {
        SavedDesign saved;
        GuiFixture& fixture = *saved.fixture;
        fixture.arrange([](zrn::Design& d) { d.caption = "Renamed"; });
        const QByteArray oldProgram = contentsOf(saved.program);
        const QByteArray oldDesign = contentsOf(saved.design);
        const QString copy = saved.folder.filePath(QStringLiteral("copy"));
        fixture.dialogs.saveNames << copy;  // ".bas" is added
        pressKey(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(fixture.dialogs.shown.last().kind, QStringLiteral("save"));
        QCOMPARE(fixture.main().windowHandle()->title(), kCaptionPrefix + QStringLiteral("copy.zrn"));
        QVERIFY(contentsOf(copy + QStringLiteral(".bas")).contains("\"Renamed\""));
        QVERIFY(contentsOf(copy + QStringLiteral(".zrn")).contains("Renamed"));
        QCOMPARE(contentsOf(saved.program), oldProgram);
        QCOMPARE(contentsOf(saved.design), oldDesign);
        QVERIFY(!fixture.document().isModified());

        // Save now writes the new files, and asks nothing.
        const qsizetype asked = fixture.dialogs.shown.size();
        fixture.arrange([](zrn::Design& d) { d.caption = "Again"; });
        fixture.main().actions().fileSave->trigger();
        QCOMPARE(fixture.dialogs.shown.size(), asked);
        QVERIFY(contentsOf(copy + QStringLiteral(".bas")).contains("\"Again\""));
        QCOMPARE(contentsOf(saved.program), oldProgram);
    }

    void cancelledSaveAsChangesNothing() {
        SavedDesign saved;
        GuiFixture& fixture = *saved.fixture;
        fixture.arrange([](zrn::Design& d) { d.caption = "Renamed"; });
        fixture.dialogs.saveNames << QString();
        fixture.main().actions().fileSaveAs->trigger();
        QCOMPARE(fixture.main().files().programPath(), saved.program);
        QCOMPARE(fixture.main().files().fileName(), QStringLiteral("form.zrn"));
        QVERIFY(fixture.document().isModified());
        QCOMPARE(QDir(saved.folder.path()).entryList(QDir::Files).size(), 2);
    }

    // The new program starts from the merged one: the code the user wrote in
    // the old program is in it, with the designer's change.
    void codeEditedUnderTheOldNameIsCarriedOver() {
        SavedDesign saved;
        GuiFixture& fixture = *saved.fixture;
        QVERIFY(fixture.main().settings.keepEditedCode);
        QByteArray edited = contentsOf(saved.program);
        edited.replace("[button1.click]\r\n'Place your code here\r\n", "[button1.click]\r\n' my own note\r\n");
        QVERIFY(edited.contains("' my own note"));
        writeFile(saved.program, edited);
        fixture.arrange([](zrn::Design& d) { d.caption = "Renamed"; });
        const QString copy = saved.folder.filePath(QStringLiteral("copy.bas"));
        fixture.dialogs.saveNames << copy;
        fixture.main().actions().fileSaveAs->trigger();
        const QByteArray written = contentsOf(copy);
        QVERIFY(written.contains("' my own note"));
        QVERIFY(written.contains("\"Renamed\""));
        QCOMPARE(contentsOf(saved.program), edited);
        QVERIFY(fixture.main().statusBar()->currentMessage().contains(QStringLiteral("copy.bas")));
    }

    // What cannot be merged (the old program rewritten by hand) is left
    // where it is; the new program is the generated one, and the status bar
    // says so.
    void codeThatCannotBeCarriedOverIsLeftWhereItIs() {
        SavedDesign saved;
        GuiFixture& fixture = *saved.fixture;
        const QByteArray handWritten = "print \"mine now\"\r\nend\r\n";
        writeFile(saved.program, handWritten);
        const QString copy = saved.folder.filePath(QStringLiteral("copy.bas"));
        fixture.dialogs.saveNames << copy;
        fixture.main().actions().fileSaveAs->trigger();
        QVERIFY(contentsOf(copy).startsWith("'****"));
        QVERIFY(!contentsOf(copy).contains("mine now"));
        QCOMPARE(contentsOf(saved.program), handWritten);
        QVERIFY(fixture.main().statusBar()->currentMessage().startsWith(
            QStringLiteral("The code in form.bas was not carried over")));
    }

    // A caption being typed on the canvas is saved with the rest.
    void aCaptionBeingEditedIsSaved() {
        SavedDesign saved;
        GuiFixture& fixture = *saved.fixture;
        const auto& first = fixture.document().design().controls.front();
        QVERIFY(fixture.canvas().editCaption(ControlId{first.kind, first.index}));
        typeText(QApplication::focusWidget(), QStringLiteral("Typed"));
        fixture.main().actions().fileSave->trigger();
        QVERIFY(contentsOf(saved.program).contains("\"Typed\""));
    }

    // A hand-written program is never the new name: the dialog asks again.
    void aHandWrittenProgramIsRefusedAsTheNewName() {
        SavedDesign saved;
        GuiFixture& fixture = *saved.fixture;
        const QString mine = saved.folder.filePath(QStringLiteral("mine.bas"));
        const QByteArray handWritten = "print \"hello\"\r\nend\r\n";
        writeFile(mine, handWritten);
        fixture.dialogs.saveNames << mine << QString();
        fixture.main().actions().fileSaveAs->trigger();
        QCOMPARE(contentsOf(mine), handWritten);
        QCOMPARE(fixture.main().files().programPath(), saved.program);
        QCOMPARE(fixture.dialogs.shown.last().kind, QStringLiteral("save"));
    }

    void aDesignFileThatDoesNotExistYetIsStartedWithItsName() {
        QTemporaryDir folder;
        const QString design = folder.filePath(QStringLiteral("new-form.zrn"));
        GuiFixture fixture(design);
        QVERIFY2(fixture.dialogs.shown.isEmpty(), qPrintable(fixture.dialogs.texts().join(u'\n')));
        QCOMPARE(fixture.main().windowHandle()->title(), kCaptionPrefix + QStringLiteral("new-form.zrn"));
        QVERIFY(fixture.document().design().controls.empty());
        QVERIFY(!QFileInfo::exists(design));
        // Save makes it, and its program beside it, without asking.
        fixture.main().actions().fileSave->trigger();
        QVERIFY(fixture.dialogs.shown.isEmpty());
        QVERIFY(QFileInfo::exists(design));
        QVERIFY(QFileInfo::exists(folder.filePath(QStringLiteral("new-form.bas"))));
    }
};

ZRN_GUI_TEST_MAIN(SaveAsTest)
#include "SaveAsTest.moc"
