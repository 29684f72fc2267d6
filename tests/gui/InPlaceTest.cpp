#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include "GuiFixture.h"
#include "GuiTestMain.h"
#include "app/MainActions.h"
#include "app/RecentFiles.h"
#include "canvas/DesignCanvas.h"
#include "codeview/CodeDock.h"

namespace {

// A program written by hand: Windows-1252 bytes, CR LF, a handler.
const QByteArray kPaint =
    "' Paint \xE9t\xE9\r\nnomainwin\r\nWindowWidth = 300 : WindowHeight = 200\r\n"
    "  button #w.ok, \"OK\", [ok], UL, 10, 10, 60, 25\r\n  open \"Paint\" for window as #w\r\n  wait\r\n"
    "[ok]\r\n  close #w : end\r\n";

const zrn::ControlId kOk{zrn::ControlKind::Button, 1};

// Selects every control and moves them right by one pixel, with the keys.
void moveAllRight(GuiFixture& fixture) {
    Mouse::click(fixture.canvas().widgetFor(kOk));
    pressKey(Qt::Key_A, Qt::ControlModifier);
    pressKey(Qt::Key_Right);
}

}  // namespace

// A hand-written program opened in place: Save writes only what changed.
class InPlaceTest : public QObject {
    Q_OBJECT

private slots:
    void opensAndSavesInPlace_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("command line") << "command line";
        QTest::newRow("Open") << "Open";
        QTest::newRow("drop") << "drop";
        QTest::newRow("capital letters, Open") << "OPEN";
    }

    void opensAndSavesInPlace() {
        QFETCH(QString, how);
        QTemporaryDir folder;
        const QString program =
            folder.filePath(how == QStringLiteral("OPEN") ? QStringLiteral("PAINT.BAS") : QStringLiteral("paint.bas"));
        writeFile(program, kPaint);
        GuiFixture fixture(how == QStringLiteral("command line") ? program : QString());
        if (how == QStringLiteral("drop")) {
            const QPoint at = fixture.canvas().mapTo(&fixture.main(), QPoint(20, 20));
            QVERIFY(dropFile(&fixture.main(), at, program));
        } else if (how != QStringLiteral("command line")) {
            fixture.dialogs.openNames.enqueue(program);
            fixture.main().actions().fileOpen->trigger();
        }
        QVERIFY(fixture.main().files().editsInPlace());
        QCOMPARE(fixture.main().windowHandle()->title(),
                 QStringLiteral("LB Brolan v1.0 - %1 #w").arg(QFileInfo(program).fileName()));
        QCOMPARE(fixture.document().design().controls.size(), size_t(1));

        moveAllRight(fixture);
        QVERIFY(fixture.main().windowHandle()->title().contains(QLatin1Char('*')));
        pressKey(Qt::Key_S, Qt::ControlModifier);
        QByteArray expected = kPaint;
        expected.replace("UL, 10, 10", "UL, 11, 10");
        QCOMPARE(contentsOf(program), expected);
        QCOMPARE(contentsOf(program + QLatin1Char('~')), kPaint);
        QVERIFY(!fixture.main().windowHandle()->title().contains(QLatin1Char('*')));
        QVERIFY(fixture.main().recentFiles().files().contains(program));

        // Undone and saved again: the program is as it was; the original
        // kept at the first save stays.
        pressKey(Qt::Key_Z, Qt::ControlModifier);
        pressKey(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(contentsOf(program), kPaint);
        QCOMPARE(contentsOf(program + QLatin1Char('~')), kPaint);
    }

    void aDeletedControlLeavesItsHandler() {
        QTemporaryDir folder;
        const QString program = folder.filePath(QStringLiteral("paint.bas"));
        writeFile(program, kPaint);
        GuiFixture fixture(program);
        Mouse::click(fixture.canvas().widgetFor(kOk));
        pressKey(Qt::Key_Delete);
        pressKey(Qt::Key_S, Qt::ControlModifier);
        QByteArray expected = kPaint;
        expected.replace("  button #w.ok, \"OK\", [ok], UL, 10, 10, 60, 25\r\n", "");
        QCOMPARE(contentsOf(program), expected);
        QCOMPARE(fixture.main().statusBar()->currentMessage(),
                 QStringLiteral("#w.ok is deleted: its handler code stays in the program"));
    }

    void aProgramChangedOnTheDiskIsNotSavedOver() {
        QTemporaryDir folder;
        const QString program = folder.filePath(QStringLiteral("paint.bas"));
        writeFile(program, kPaint);
        GuiFixture fixture(program);
        moveAllRight(fixture);
        QByteArray elsewhere = kPaint;
        elsewhere.replace("\"Paint\"", "\"Paint 2\"");
        writeFile(program, elsewhere);

        fixture.dialogs.answers.enqueue(QMessageBox::No);
        pressKey(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(fixture.dialogs.shown.last().text,
                 QStringLiteral("\"paint.bas\" was changed on the disk since it was opened or saved here, so it was "
                                "not saved.\n\nReload it from the disk? The changes made here since are lost."));
        QCOMPARE(contentsOf(program), elsewhere);
        QVERIFY(!QFile::exists(program + QLatin1Char('~')));

        fixture.dialogs.answers.enqueue(QMessageBox::Yes);
        pressKey(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(fixture.document().design().caption, std::string("Paint 2"));
        QCOMPARE(fixture.document().design().controls.at(0).left, 150.0F);
        QCOMPARE(contentsOf(program), elsewhere);
    }

    void theDesignersOwnProgramOpensItsDesign() {
        QTemporaryDir folder;
        const QString program = folder.filePath(QStringLiteral("fuller.bas"));
        QFile::copy(QStringLiteral(ZRN_TEST_DATA "/fuller.bas"), program);
        QFile::copy(QStringLiteral(ZRN_TEST_DATA "/fuller.zrn"), folder.filePath(QStringLiteral("fuller.zrn")));
        GuiFixture fixture(program);
        QVERIFY(!fixture.main().files().editsInPlace());
        QCOMPARE(fixture.main().files().designPath, folder.filePath(QStringLiteral("fuller.zrn")));
    }

    // The code view shows the program as Save will write it.
    void theCodeViewShowsTheProgram() {
        QTemporaryDir folder;
        const QString program = folder.filePath(QStringLiteral("paint.bas"));
        writeFile(program, kPaint);
        GuiFixture fixture(program);
        fixture.main().actions().viewCode->trigger();
        CodeDock& dock = fixture.main().codeDock();
        QTRY_VERIFY(dock.upToDate());
        QString expected = QString::fromLatin1(kPaint);
        expected.remove(QLatin1Char('\r'));
        QCOMPARE(dock.view()->toPlainText(), expected);
        moveAllRight(fixture);
        QTRY_VERIFY(dock.view()->toPlainText().contains(QStringLiteral("button #w.ok, \"OK\", [ok], UL, 11, 10")));
        QVERIFY(dock.view()->toPlainText().startsWith(QStringLiteral("' Paint \u00E9t\u00E9\n")));
        // The selected control's statement is marked; a click on it there
        // selects the control.
        QTRY_COMPARE(dock.highlightedLines(), std::vector<int>{3});
        fixture.document().select(std::nullopt);
        const QRect statement = dock.view()->cursorRect(QTextCursor(dock.view()->document()->findBlockByNumber(3)));
        Mouse::click(dock.view()->viewport(), statement.center() + QPoint(20, 0));
        QCOMPARE(fixture.document().selection(), std::optional(kOk));
    }

    void aProgramWithoutAWindowChangesNothing() {
        QTemporaryDir folder;
        const QString program = folder.filePath(QStringLiteral("sum.bas"));
        writeFile(program, "print 1 + 2\r\nend\r\n");
        GuiFixture fixture;
        fixture.dialogs.openNames.enqueue(program);
        fixture.main().actions().fileOpen->trigger();
        QCOMPARE(fixture.dialogs.shown.last().text,
                 QStringLiteral("Could not open \"%1\": not a Liberty BASIC GUI program: it opens no window that "
                                "can hold controls")
                     .arg(program));
        QVERIFY(!fixture.main().files().editsInPlace());
        QCOMPARE(fixture.main().windowHandle()->title(), QStringLiteral("LB Brolan v1.0 - Untitled"));
    }
};

ZRN_GUI_TEST_MAIN(InPlaceTest)
#include "InPlaceTest.moc"
