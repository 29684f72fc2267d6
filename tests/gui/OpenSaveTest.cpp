#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QWindow>

#include "GuiFixture.h"
#include "GuiTestMain.h"
#include "app/MainActions.h"

namespace {

QByteArray contentsOf(const QString& path) {
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

const QString kUntitled = QStringLiteral("LB Brolan v1.0 - Untitled");

}  // namespace

// Which files Save writes after a design was opened, or could not be.
class OpenSaveTest : public QObject {
    Q_OBJECT
private slots:
    void unreadableDesignFileIsNeverSavedOver_data() {
        QTest::addColumn<bool>("fromCommandLine");
        QTest::addColumn<bool>("missing");  // else a folder stands where the file should be
        QTest::addColumn<QString>("reason");
        QTest::newRow("command line, missing") << true << true << "No such file or directory";
        QTest::newRow("command line, unreadable") << true << false << "Is a directory";
        QTest::newRow("Open, missing") << false << true << "No such file or directory";
        QTest::newRow("Open, unreadable") << false << false << "Is a directory";
    }

    void unreadableDesignFileIsNeverSavedOver() {
        QFETCH(bool, fromCommandLine);
        QFETCH(bool, missing);
        QFETCH(QString, reason);
        QTemporaryDir folder;
        const QString design = folder.filePath(QStringLiteral("secret.zrn"));
        if (!missing) QVERIFY(QDir().mkdir(design));
        GuiFixture fixture(fromCommandLine ? design : QString());
        if (!fromCommandLine) {
            // A design opened earlier: its file names go with it.
            const QString earlier = folder.filePath(QStringLiteral("earlier.zrn"));
            QFile::copy(QStringLiteral(ZRN_TEST_DATA "/fuller.zrn"), earlier);
            fixture.dialogs.openNames << earlier << design;
            fixture.main().files().openDesign();
            fixture.main().files().openDesign();
        }
        const auto said = fixture.dialogs.shown.last();
        QCOMPARE(said.kind, QStringLiteral("message"));
        QCOMPARE(said.text, QStringLiteral("Could not read \"%1\": %2").arg(design, reason));
        QCOMPARE(fixture.main().windowHandle()->title(), kUntitled);
        QVERIFY(fixture.main().files().SavePath.isEmpty());
        QVERIFY(fixture.document().design().controls.empty());

        fixture.dialogs.saveNames.enqueue(QString());  // Save asks where to go; the user cancels
        fixture.main().actions().mnuFileSave->trigger();
        QCOMPARE(fixture.dialogs.shown.last().kind, QStringLiteral("save"));
        QCOMPARE(QFileInfo::exists(design), !missing);
        QVERIFY(!QFileInfo::exists(folder.filePath(QStringLiteral("secret.bas"))));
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
        QVERIFY(fixture.main().files().SavePath.isEmpty());
        QVERIFY(fixture.document().design().controls.empty());
        QCOMPARE(contentsOf(file), bytes);
    }

    void saveWritesBackIntoTheOpenedFile_data() {
        QTest::addColumn<QString>("opened");
        QTest::addColumn<QString>("code");
        QTest::newRow("usual name") << "form.zrn" << "form.bas";
        QTest::newRow("capitals") << "FORM.ZRN" << "FORM.bas";
        QTest::newRow("mixed") << "Form.Zrn" << "Form.bas";
    }

    void saveWritesBackIntoTheOpenedFile() {
        QFETCH(QString, opened);
        QFETCH(QString, code);
        QTemporaryDir folder;
        const QString design = folder.filePath(opened);
        QFile::copy(QStringLiteral(ZRN_TEST_DATA "/fuller.zrn"), design);
        GuiFixture fixture;
        fixture.dialogs.openNames.enqueue(design);
        fixture.main().actions().mnuFileOpen->trigger();
        drawControl(fixture, 5, QPoint(200, 150), QPoint(280, 180));
        fixture.main().actions().mnuFileSave->trigger();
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
        fixture.main().actions().mnuFileSave->trigger();
        QCOMPARE(fixture.main().windowHandle()->title(), QStringLiteral("LB Brolan v1.0 - %1.bas").arg(name));
        QVERIFY(QFile::exists(folder.filePath(name + QStringLiteral(".bas"))));
    }
};

ZRN_GUI_TEST_MAIN(OpenSaveTest)
#include "OpenSaveTest.moc"
