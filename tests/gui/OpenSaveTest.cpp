#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QWindow>

#include "GuiFixture.h"
#include "GuiTestMain.h"
#include "PipeFeeder.h"
#include "app/MainActions.h"
#include "app/RecentFiles.h"
#include "canvas/DesignCanvas.h"

#include <optional>

namespace {

const QString kUntitled = QStringLiteral("LB Brolan v1.0 - Untitled");

// A program written by hand, with one window the designer can import.
const QByteArray kHandWritten =
    "' Paint\r\nnomainwin\r\nWindowWidth = 300 : WindowHeight = 200\r\n"
    "button #w.ok, \"OK\", [ok], UL, 10, 10, 60, 25\r\nopen \"Paint\" for window as #w\r\nwait\r\n"
    "[ok]\r\nclose #w : end\r\n";

}  // namespace

// Which files Save writes after a design was opened, or could not be.
class OpenSaveTest : public QObject {
    Q_OBJECT
private slots:
    void unreadableDesignFileIsNeverSavedOver_data() {
        QTest::addColumn<bool>("fromCommandLine");
        QTest::addColumn<QString>("what");  // what stands where the file should be
        QTest::addColumn<QString>("reason");
        const QString notOrdinary = QStringLiteral("it is not an ordinary file (a device, a pipe or a socket)");
        const QString tooLarge = QStringLiteral("it holds 17 MB, more than any design file or program (16 MB at most)");
        // A missing file in a folder that exists is a new design (see
        // SaveAsTest); in a missing folder it cannot be one.
        QTest::newRow("command line, missing folder") << true << "no folder"
                                                      << "No such file or directory";
        QTest::newRow("command line, unreadable") << true << "folder"
                                                  << "Is a directory";
        // Refused before anything is read: nothing waits for a pipe.
        QTest::newRow("command line, pipe") << true << "pipe" << notOrdinary;
        QTest::newRow("command line, device") << true << "device" << notOrdinary;
        QTest::newRow("command line, huge") << true << "huge" << tooLarge;
        QTest::newRow("Open, missing") << false << "nothing"
                                       << "No such file or directory";
        QTest::newRow("Open, unreadable") << false << "folder"
                                          << "Is a directory";
        QTest::newRow("Open, pipe") << false << "pipe" << notOrdinary;
        QTest::newRow("Open, device") << false << "device" << notOrdinary;
        QTest::newRow("Open, huge") << false << "huge" << tooLarge;
    }

    void unreadableDesignFileIsNeverSavedOver() {
        QFETCH(bool, fromCommandLine);
        QFETCH(QString, what);
        QFETCH(QString, reason);
        QTemporaryDir folder;
        const QString design = folder.filePath(what == QLatin1String("no folder") ? QStringLiteral("gone/secret.zrn")
                                                                                  : QStringLiteral("secret.zrn"));
        const QByteArray name = QFile::encodeName(design);
        std::optional<PipeFeeder> pipe;
        if (what == QLatin1String("folder")) QVERIFY(QDir().mkdir(design));
        if (what == QLatin1String("pipe")) {
            pipe.emplace(name.toStdString());
            QVERIFY(pipe->made());
        }
        if (what == QLatin1String("device")) QVERIFY(QFile::link(QStringLiteral("/dev/null"), design));
        if (what == QLatin1String("huge")) {
            QFile huge(design);
            QVERIFY(huge.open(QIODevice::WriteOnly) && huge.resize(17 << 20));
        }
        GuiFixture fixture(fromCommandLine ? design : QString());
        if (!fromCommandLine) {
            // A design opened earlier: its file names go with it.
            const QString earlier = folder.filePath(QStringLiteral("earlier.zrn"));
            QFile::copy(QStringLiteral(ZRN_TEST_DATA "/fuller.zrn"), earlier);
            fixture.dialogs.openNames << earlier << design;
            fixture.main().files().openDesign();
            fixture.main().files().openDesign();
        }
        QVERIFY(!fixture.dialogs.shown.isEmpty());
        const auto said = fixture.dialogs.shown.last();
        QCOMPARE(said.kind, QStringLiteral("message"));
        QCOMPARE(said.text, QStringLiteral("Could not read \"%1\": %2").arg(design, reason));
        QCOMPARE(fixture.main().windowHandle()->title(), kUntitled);
        QVERIFY(fixture.main().files().programPath().isEmpty());
        QVERIFY(fixture.document().design().controls.empty());
        if (pipe) QCOMPARE(pipe->readers(), 0);

        fixture.dialogs.saveNames.enqueue(QString());  // Save asks where to go; the user cancels
        fixture.main().actions().fileSave->trigger();
        QCOMPARE(fixture.dialogs.shown.last().kind, QStringLiteral("save"));
        QCOMPARE(QFileInfo::exists(design) || QFileInfo(design).isSymLink(),
                 what != QLatin1String("nothing") && what != QLatin1String("no folder"));
        QVERIFY(!QFileInfo::exists(folder.filePath(QStringLiteral("secret.bas"))));
    }

    // A program is no design: Open, the command line, a drop and the recent
    // files refuse it with a word on Import Program, and nothing changes.
    // Imported, then saved: typing the program's own name is refused with a
    // word and the save dialog asks again.
    void anImportedProgramIsNotSavedOver() {
        QTemporaryDir folder;
        const QString program = folder.filePath(QStringLiteral("paint.bas"));
        writeFile(program, kHandWritten);
        GuiFixture fixture;
        fixture.dialogs.openNames.enqueue(program);
        fixture.main().actions().fileImport->trigger();
        QCOMPARE(fixture.document().design().controls.size(), size_t(1));
        fixture.arrange([](zrn::Design& d) { d.controls[0].left += 150; });
        fixture.dialogs.saveNames << program << folder.filePath(QStringLiteral("paint-form"));
        fixture.main().actions().fileSave->trigger();
        QVERIFY2(fixture.dialogs.texts().contains(
                     QStringLiteral("\"paint.bas\" is a program the designer did not write (it has no \"Generated "
                                    "using LB Brolan\" banner): it is never replaced.\n\nChoose another name for the "
                                    "design's program.")),
                 qPrintable(fixture.dialogs.texts().join(QLatin1Char('|'))));
        QCOMPARE(contentsOf(program), kHandWritten);
        QStringList written = QDir(folder.path()).entryList(QDir::Files, QDir::Name);
        QCOMPARE(written, (QStringList{"paint-form.bas", "paint-form.zrn", "paint.bas"}));
        QCOMPARE(fixture.main().windowHandle()->title(), QStringLiteral("LB Brolan v1.0 - paint-form.zrn"));
    }

    void fileThatIsNoDesignIsRefusedAndNeverSavedOver_data() {
        QTest::addColumn<bool>("fromCommandLine");
        QTest::addColumn<QByteArray>("bytes");
        QByteArray random(1 << 20, '\0');
        quint32 state = 2463534242u;
        for (char& byte : random) {
            state ^= state << 13;
            state ^= state >> 17;
            state ^= state << 5;
            byte = static_cast<char>(state >> 24);
        }
        QTest::newRow("command line, random bytes") << true << random;
        QTest::newRow("Open, random bytes") << false << random;
        QTest::newRow("Open, a text") << false << QByteArray("Dear diary,\r\ntoday I saved a program.\r\n");
    }

    void fileThatIsNoDesignIsRefusedAndNeverSavedOver() {
        QFETCH(bool, fromCommandLine);
        QFETCH(QByteArray, bytes);
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("notes.zrn"));
        QFile written(file);
        QVERIFY(written.open(QIODevice::WriteOnly));
        written.write(bytes);
        written.close();
        GuiFixture fixture(fromCommandLine ? file : QString());
        if (!fromCommandLine) {
            fixture.dialogs.openNames.enqueue(file);
            fixture.main().files().openDesign();
        }
        const auto said = fixture.dialogs.shown.last();
        QCOMPARE(said.kind, QStringLiteral("message"));
        QCOMPARE(said.text, QStringLiteral("\"%1\" is not a design file.").arg(file));
        QCOMPARE(fixture.main().windowHandle()->title(), kUntitled);
        QVERIFY(fixture.main().files().programPath().isEmpty());
        QVERIFY(fixture.document().design().controls.empty());
        QCOMPARE(contentsOf(file), bytes);
    }

    void saveWritesBackIntoTheOpenedFile_data() {
        QTest::addColumn<QString>("opened");
        QTest::addColumn<QString>("code");
        QTest::newRow("usual name") << "form.zrn"
                                    << "form.bas";
        QTest::newRow("capitals") << "FORM.ZRN"
                                  << "FORM.bas";
        QTest::newRow("mixed") << "Form.Zrn"
                               << "Form.bas";
    }

    void saveWritesBackIntoTheOpenedFile() {
        QFETCH(QString, opened);
        QFETCH(QString, code);
        QTemporaryDir folder;
        const QString design = folder.filePath(opened);
        QFile::copy(QStringLiteral(ZRN_TEST_DATA "/fuller.zrn"), design);
        GuiFixture fixture;
        fixture.dialogs.openNames.enqueue(design);
        fixture.main().actions().fileOpen->trigger();
        drawControl(fixture, 5, QPoint(200, 150), QPoint(280, 180));
        fixture.main().actions().fileSave->trigger();
        QStringList written = QDir(folder.path()).entryList(QDir::Files);
        QStringList expected{code, opened};
        written.sort();
        expected.sort();
        QCOMPARE(written, expected);
        QVERIFY(contentsOf(design).contains("button/2/"));
        QVERIFY(contentsOf(folder.filePath(code)).contains("#main.button2"));
        QCOMPARE(fixture.dialogs.shown.size(), 1);  // only the open dialog
    }

    void captionShowsTheFileNameAsItIs_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("inside") << "a[*]b";
        QTest::newRow("twice") << "[*][*]";
        QTest::newRow("at the end") << "x[*]";
    }

    void captionShowsTheFileNameAsItIs() {
        QFETCH(QString, name);
        QTemporaryDir folder;
        const QString design = folder.filePath(name + QStringLiteral(".zrn"));
        QFile::copy(QStringLiteral(ZRN_TEST_DATA "/fuller.zrn"), design);
        GuiFixture fixture(design);
        QCOMPARE(fixture.main().windowHandle()->title(), QStringLiteral("LB Brolan v1.0 - %1.zrn").arg(name));
        fixture.main().actions().fileSave->trigger();
        QCOMPARE(fixture.main().windowHandle()->title(), QStringLiteral("LB Brolan v1.0 - %1.zrn").arg(name));
        QVERIFY(QFile::exists(folder.filePath(name + QStringLiteral(".bas"))));
    }
};

ZRN_GUI_TEST_MAIN(OpenSaveTest)
#include "OpenSaveTest.moc"
