#include <QFile>
#include <QStatusBar>
#include <QTest>
#include <QWindow>

#include "GuiFixture.h"
#include "GuiTestMain.h"
#include "app/MainActions.h"

#include <fcntl.h>
#include <sys/stat.h>

namespace {

void appendTo(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    file.open(QIODevice::Append);
    file.write(bytes);
}

QString question(const QString& files) {
    return QStringLiteral(
               "%1 changed on disk after this window opened or last saved the design, by another "
               "program or the designer in another window.\n\nOverwrite with this design (what was "
               "changed on disk is lost), reload the design from the disk (the changes made here are "
               "lost), or cancel the save?")
        .arg(files);
}

void addButton(GuiFixture& window) {
    window.arrange([](zrn::Design& design) {
        design.controls.push_back({zrn::ControlKind::Button, 2, 600, 2400, 1200, 400, "Added by A"});
    });
}

QList<ScriptedDialogs::Shown> questionsOf(const GuiFixture& window) {
    QList<ScriptedDialogs::Shown> found;
    for (const auto& box : window.dialogs.shown)
        if (box.kind == QLatin1String("choose")) found.append(box);
    return found;
}

}  // namespace

// Two windows on one design, or another program writing its files: a save
// never writes over what another saved since this window opened or last
// saved the files without asking first.
class ChangedOnDiskTest : public QObject {
    Q_OBJECT
private slots:
    void theSecondSaveOfTwoWindowsAsks_data() {
        QTest::addColumn<QString>("answer");
        QTest::newRow("cancel") << "Cancel";
        QTest::newRow("box closed") << "";
        QTest::newRow("overwrite") << "Overwrite";
        QTest::newRow("reload") << "Reload";
    }

    void theSecondSaveOfTwoWindowsAsks() {
        QFETCH(QString, answer);
        QTemporaryDir folder;
        const QString design = folder.filePath(QStringLiteral("form.zrn"));
        const QString program = folder.filePath(QStringLiteral("form.bas"));
        QVERIFY(QFile::copy(QStringLiteral(ZRN_TEST_DATA "/fuller.zrn"), design));
        GuiFixture a(design);
        GuiFixture b(design);

        // A adds a button and saves: nothing changed since A opened the file.
        addButton(a);
        a.main().files().saveDesign();
        QVERIFY(questionsOf(a).isEmpty());
        QVERIFY(contentsOf(design).contains("Added by A"));

        // B changes the caption and saves.
        b.arrange([](zrn::Design& d) { d.caption = "Changed by B"; });
        if (!answer.isEmpty()) b.dialogs.choices.enqueue(answer);
        b.main().files().saveDesign();
        const auto asked = questionsOf(b);
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked[0].text, question(QStringLiteral("\"form.zrn\" was")));
        QCOMPARE(asked[0].icon, Dialogs::Icon::Exclamation);

        const QByteArray designFile = contentsOf(design);
        const QByteArray programFile = contentsOf(program);
        if (answer == QLatin1String("Overwrite")) {
            QVERIFY(designFile.contains("Changed by B") && !designFile.contains("Added by A"));
            QVERIFY(programFile.contains("Changed by B"));
            QVERIFY(!b.main().isWindowModified());
            // Now the files are as B saved them: the next save asks nothing.
            b.arrange([](zrn::Design& d) { d.caption = "Again"; });
            b.main().files().saveDesign();
            QCOMPARE(questionsOf(b).size(), 1);
            QVERIFY(contentsOf(design).contains("Again"));
        } else {
            // A's save stands.
            QVERIFY(designFile.contains("Added by A") && !designFile.contains("Changed by B"));
            QVERIFY(programFile.contains("Added by A"));
        }
        if (answer == QLatin1String("Reload")) {
            QCOMPARE(b.document().design().caption, a.document().design().caption);
            QCOMPARE(b.document().design().controls.size(), a.document().design().controls.size());
            QVERIFY(!b.main().isWindowModified());
            QCOMPARE(b.main().windowHandle()->title(), QStringLiteral("LB Brolan v1.0 - form.zrn"));
            QCOMPARE(b.main().statusBar()->currentMessage(),
                     QStringLiteral("\"form.zrn\" was reloaded from the disk."));
            // Saved over again, B keeps A's button.
            b.arrange([](zrn::Design& d) { d.caption = "Changed by B"; });
            b.main().files().saveDesign();
            QCOMPARE(questionsOf(b).size(), 1);
            QVERIFY(contentsOf(design).contains("Added by A") && contentsOf(design).contains("Changed by B"));
        }
        if (answer.isEmpty() || answer == QLatin1String("Cancel")) {
            QVERIFY(b.main().isWindowModified());
            QCOMPARE(b.document().design().caption, std::string("Changed by B"));
        }
    }

    // Code written into the program is kept by the save (the merge), so a
    // program changed on its own asks nothing; with that option off the
    // save would replace it, so it asks.
    void aProgramChangedOnDiskAsksOnlyWhenItWouldBeReplaced_data() {
        QTest::addColumn<bool>("keepEditedCode");
        QTest::newRow("code kept") << true;
        QTest::newRow("option off") << false;
    }

    void aProgramChangedOnDiskAsksOnlyWhenItWouldBeReplaced() {
        QFETCH(bool, keepEditedCode);
        QTemporaryDir folder;
        const QString design = folder.filePath(QStringLiteral("form.zrn"));
        const QString program = folder.filePath(QStringLiteral("form.bas"));
        QVERIFY(QFile::copy(QStringLiteral(ZRN_TEST_DATA "/fuller.zrn"), design));
        GuiFixture window(design);
        window.main().settings.keepEditedCode = keepEditedCode;
        window.main().files().saveDesign();
        appendTo(program, "sub Written\r\nend sub\r\n");
        addButton(window);
        window.dialogs.choices.enqueue(QStringLiteral("Cancel"));
        window.main().files().saveDesign();
        if (keepEditedCode) {
            QVERIFY(questionsOf(window).isEmpty());
            QVERIFY(contentsOf(program).contains("sub Written"));
            QVERIFY(contentsOf(program).contains("Added by A"));
        } else {
            QCOMPARE(questionsOf(window).size(), 1);
            QCOMPARE(questionsOf(window)[0].text, question(QStringLiteral("\"form.bas\" was")));
            QVERIFY(contentsOf(program).contains("sub Written"));
            QVERIFY(!contentsOf(design).contains("Added by A"));
        }
    }

    // Both files written by another: both named. A file that has gone since
    // holds nothing to lose: no question.
    void bothFilesOrNone_data() {
        QTest::addColumn<bool>("removed");
        QTest::newRow("both changed") << false;
        QTest::newRow("both removed") << true;
    }

    void bothFilesOrNone() {
        QFETCH(bool, removed);
        QTemporaryDir folder;
        const QString design = folder.filePath(QStringLiteral("form.zrn"));
        const QString program = folder.filePath(QStringLiteral("form.bas"));
        QVERIFY(QFile::copy(QStringLiteral(ZRN_TEST_DATA "/fuller.zrn"), design));
        GuiFixture window(design);
        window.main().settings.keepEditedCode = false;
        window.main().files().saveDesign();
        if (removed) {
            QVERIFY(QFile::remove(program) && QFile::remove(design));
        } else {
            appendTo(program, "'more\r\n");
            appendTo(design, "\r\n");
        }
        addButton(window);
        window.main().files().saveDesign();
        if (removed) {
            QVERIFY(questionsOf(window).isEmpty());
            QVERIFY(contentsOf(design).contains("Added by A"));
        } else {
            QCOMPARE(questionsOf(window).size(), 1);
            QCOMPARE(questionsOf(window)[0].text, question(QStringLiteral("\"form.bas\" and \"form.zrn\" were")));
            QVERIFY(!contentsOf(design).contains("Added by A"));
        }
    }

    // Same size, same time, other bytes: the hash tells.
    void aChangeThatKeepsSizeAndTimeIsSeen() {
        QTemporaryDir folder;
        const QString design = folder.filePath(QStringLiteral("form.zrn"));
        QVERIFY(QFile::copy(QStringLiteral(ZRN_TEST_DATA "/fuller.zrn"), design));
        GuiFixture window(design);
        const QByteArray name = QFile::encodeName(design);
        struct stat before {};
        QCOMPARE(::stat(name.constData(), &before), 0);
        QByteArray bytes = contentsOf(design);
        const qsizetype at = bytes.indexOf("Button1");
        QVERIFY(at > 0);
        bytes[at + 6] = '9';
        QFile file(design);
        QVERIFY(file.open(QIODevice::ReadWrite) && file.write(bytes) == bytes.size());
        file.close();
        const struct timespec times[2] = {before.st_atim, before.st_mtim};
        QCOMPARE(::utimensat(AT_FDCWD, name.constData(), times, 0), 0);
        struct stat after {};
        QCOMPARE(::stat(name.constData(), &after), 0);
        QCOMPARE(after.st_size, before.st_size);
        QCOMPARE(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
        addButton(window);
        window.main().files().saveDesign();
        QCOMPARE(questionsOf(window).size(), 1);
        QVERIFY(contentsOf(design).contains("Button9"));
    }
};

ZRN_GUI_TEST_MAIN(ChangedOnDiskTest)
#include "ChangedOnDiskTest.moc"
