#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QWindow>

#include "GuiFixture.h"
#include "GuiTestMain.h"
#include "PipeFeeder.h"
#include "app/RecoveryKeeper.h"
#include "app/RecoveryStore.h"
#include "codegen/GenerateCode.h"
#include "designfile/DesignFileReader.h"
#include "document/DesignDocument.h"

#include <QLockFile>
#include <sys/wait.h>
#include <unistd.h>

namespace {

QString recoveryFolder() { return RecoveryStore::defaultFolder(); }

QStringList copies() { return QDir(recoveryFolder()).entryList({QStringLiteral("*.recovery")}, QDir::Files); }

// The captions of the designs the copies hold.
QSet<QString> copiedCaptions() {
    QSet<QString> captions;
    for (const QString& name : copies()) {
        QString why;
        const auto copy = RecoveryCopy::fromBytes(contentsOf(QDir(recoveryFolder()).filePath(name)), why);
        if (!copy) return {QStringLiteral("unreadable ") + name};
        zrn::Design design;
        zrn::readDesignText(copy->designText.toStdString(), design);
        captions.insert(QString::fromStdString(design.caption));
    }
    return captions;
}

// A copy as an instance that ended unexpectedly leaves it behind: written,
// with its lock gone with the instance.
void leaveCopy(const RecoveryCopy& copy) {
    RecoveryStore ended(recoveryFolder());
    QCOMPARE(ended.write(copy), QString());
}

// A file in the recovery folder as something other than an instance left it.
void placeInFolder(const QString& name, const QByteArray& bytes) {
    QDir().mkpath(recoveryFolder());
    QFile file(QDir(recoveryFolder()).filePath(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

void placeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A copy of a design named form in folder, saved there as form.bas and form.zrn.
RecoveryCopy copyOfForm(const QString& folder, const std::string& caption = "Recovered",
                        const QString& form = QStringLiteral("form")) {
    zrn::Design design;
    design.caption = caption;
    design.controls.push_back({zrn::ControlKind::Button, 1, 600, 600, 1200, 400, "Kept"});
    return {form + QStringLiteral(".zrn"),
            QDir(folder).filePath(form + QStringLiteral(".bas")),
            QDir(folder).filePath(form + QStringLiteral(".zrn")),
            QDateTime::currentDateTime(),
            QString::fromStdString(zrn::generateCode(design, "D").designText),
            std::nullopt};
}

RecoveryCopy copyOfFormIn(const QTemporaryDir& folder) { return copyOfForm(folder.path()); }

// A copy as the previous version wrote it: the names and the time, with no
// length and no checksum.
QByteArray previousVersionBytes(const RecoveryCopy& copy) {
    const QJsonObject header{{QStringLiteral("format"), QStringLiteral("ZRN recovery copy 1")},
                             {QStringLiteral("fileName"), copy.fileName},
                             {QStringLiteral("savePath"), copy.savePath},
                             {QStringLiteral("designPath"), copy.designPath},
                             {QStringLiteral("writtenAt"), copy.writtenAt.toUTC().toString(Qt::ISODateWithMs)}};
    return QJsonDocument(header).toJson(QJsonDocument::Compact) + '\n' + copy.designText.toUtf8();
}

// The bytes cut a little way into the design text, with garbage after them.
QByteArray cutWithGarbage(const QByteArray& bytes) {
    return bytes.left(bytes.indexOf('\n') + 40) + QByteArray("popupMenu/\xff\x01/garbage\r\n");
}

// The lock of an instance that ended unexpectedly: taken by a child process
// that ends without releasing it.
void leaveStaleLock(const QString& path) {
    const pid_t child = ::fork();
    if (child == 0) {
        QLockFile lock(path);
        ::_exit(lock.tryLock(0) ? 0 : 1);
    }
    int status = 0;
    QVERIFY(child > 0 && ::waitpid(child, &status, 0) == child);
    QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    QVERIFY(QFile::exists(path));
}

// Checks and writes that a test can wait for.
constexpr RecoveryTiming kQuickTiming{50, 50};

// The designer as the program starts it, with choices planned before its
// start-up offers anything; it may end as a crash does.
class Instance {
public:
    explicit Instance(const QStringList& choices = {}, const QString& commandLine = {},
                      RecoveryTiming timing = kQuickTiming) {
        QFile settings(program.filePath(QStringLiteral("program.dat")));
        settings.open(QIODevice::WriteOnly);
        settings.write("\r\n 0 \r\n");
        settings.close();
        dialogs.choices.append(choices);
        window =
            std::make_unique<MainWindow>(Platform{dialogs, launcher, ProgramFolders::beside(program.path())}, timing);
        window->startUp(commandLine);
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get())) qWarning("the main window was not shown");
    }
    ~Instance() {
        if (window) window->close();
    }

    // Ends without shutting down, as a crash does.
    void crash() { window.reset(); }
    const zrn::Design& design() { return window->document().design(); }
    void setCaption(const std::string& caption) {
        window->document().edit(
            QStringLiteral("Caption"),
            [&caption](zrn::Design& design) {
                design.caption = caption;
                return true;
            },
            DesignChange::ofWindow());
    }
    QList<ScriptedDialogs::Shown> offers() const {
        QList<ScriptedDialogs::Shown> found;
        for (const auto& box : dialogs.shown)
            if (box.kind == QLatin1String("choose")) found.append(box);
        return found;
    }

    QTemporaryDir program;
    ScriptedDialogs dialogs;
    RecordingLauncher launcher;
    std::unique_ptr<MainWindow> window;
};

}  // namespace

class RecoveryTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() {
        QFile::remove(recoveryFolder());
        QDir(recoveryFolder()).removeRecursively();
    }

    void instancesKeepTheirOwnCopiesAndACleanExitLeavesNone() {
        Instance first;
        first.setCaption("First");
        QTRY_COMPARE(copies().size(), 1);

        Instance second;
        QVERIFY(second.offers().isEmpty());  // the first still runs
        second.setCaption("Second");
        QTRY_COMPARE(copiedCaptions(), (QSet<QString>{"First", "Second"}));

        QVERIFY(first.window->close());
        QCOMPARE(copiedCaptions(), QSet<QString>{"Second"});

        second.crash();
        Instance third({QStringLiteral("Recover")});
        QCOMPARE(third.offers().size(), 1);
        QVERIFY(third.offers()[0].text.startsWith(
            QStringLiteral("ZRN closed unexpectedly. Recover the design Untitled from ")));
        QCOMPARE(third.design().caption, "Second");
    }

    void offerFollowsTheAnswer_data() {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<bool>("commandLine");
        QTest::addColumn<bool>("recovered");
        QTest::addColumn<bool>("offeredAgain");
        QTest::newRow("recover") << "Recover" << false << true << false;
        QTest::newRow("recover, not the command line's") << "Recover" << true << true << false;
        QTest::newRow("discard") << "Discard" << false << false << false;
        QTest::newRow("later") << "Later" << false << false << true;
        QTest::newRow("later, then the command line's") << "Later" << true << false << true;
        QTest::newRow("box closed") << "" << false << false << true;
    }

    void offerFollowsTheAnswer() {
        QFETCH(QString, choice);
        QFETCH(bool, commandLine);
        QFETCH(bool, recovered);
        QFETCH(bool, offeredAgain);
        QTemporaryDir folder;
        const RecoveryCopy left = copyOfFormIn(folder);
        leaveCopy(left);
        const QString other = folder.filePath(QStringLiteral("other.zrn"));
        QVERIFY(QFile::copy(QStringLiteral(ZRN_TEST_DATA "/fuller.zrn"), other));

        auto instance = std::make_unique<Instance>(QStringList{choice}, commandLine ? other : QString());
        MainWindow& window = *instance->window;
        QCOMPARE(instance->offers().size(), 1);
        const QString status = window.statusBar()->currentMessage();
        if (recovered) {
            // Modified until it is saved.
            QCOMPARE(window.windowHandle()->title(), QStringLiteral("LB Brolan v1.0 - form.zrn*"));
            QCOMPARE(window.files().programPath(), left.savePath);
            QCOMPARE(instance->design().caption, "Recovered");
            QCOMPARE(instance->design().controls.size(), size_t(1));
            QCOMPARE(status, commandLine
                                 ? QStringLiteral("The design was recovered, so \"%1\" was not opened.").arg(other)
                                 : QStringLiteral("The design was recovered: save it to keep it."));
            // Nothing reaches the design's own files before a save.
            QVERIFY(!QFile::exists(left.savePath) && !QFile::exists(left.designPath));
            QCOMPARE(copies().size(), 1);  // now this instance's
            window.files().saveDesign();
            QVERIFY(contentsOf(left.designPath).contains("Recovered"));
            QVERIFY(copies().isEmpty());
        } else {
            QCOMPARE(window.windowHandle()->title(),
                     QStringLiteral("LB Brolan v1.0 - ") + (commandLine ? "other.zrn" : "Untitled"));
            QCOMPARE(copies().size(), offeredAgain ? 1 : 0);
        }
        instance.reset();
        Instance next({QStringLiteral("Discard")});
        QCOMPARE(next.offers().size(), offeredAgain ? 1 : 0);
        QVERIFY(copies().isEmpty());
    }

    void copiesAreOfferedInTurn_data() {
        QTest::addColumn<bool>("byNew");
        QTest::addColumn<QString>("secondChoice");
        QTest::newRow("after Save, recover") << false << "Recover";
        QTest::newRow("after New, recover") << true << "Recover";
        QTest::newRow("after Save, later") << false << "Later";
    }

    void copiesAreOfferedInTurn() {
        QFETCH(bool, byNew);
        QFETCH(QString, secondChoice);
        QTemporaryDir folder;
        const RecoveryCopy older = copyOfForm(folder.path(), "Older", QStringLiteral("older"));
        const RecoveryCopy newer = copyOfForm(folder.path(), "Newer", QStringLiteral("newer"));
        leaveCopy(older);
        QFile olderFile(QDir(recoveryFolder()).filePath(copies().constFirst()));
        QVERIFY(olderFile.open(QIODevice::ReadWrite));
        QVERIFY(olderFile.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime));
        olderFile.close();
        leaveCopy(newer);

        auto instance = std::make_unique<Instance>(QStringList{QStringLiteral("Recover"), secondChoice});
        MainWindow& window = *instance->window;
        QCOMPARE(instance->offers().size(), 1);
        QCOMPARE(instance->design().caption, "Newer");
        QCOMPARE(window.statusBar()->currentMessage(),
                 QStringLiteral("The design was recovered: save it to keep it. Another recovery copy waits: it is "
                                "offered after Save or New."));

        if (byNew)
            window.files().newDesign();
        else
            window.files().saveDesign();
        QCOMPARE(instance->offers().size(), 2);
        QVERIFY(instance->offers()[1].text.startsWith(
            QStringLiteral("ZRN closed unexpectedly. Recover the design older.zrn from ")));
        QCOMPARE(QFile::exists(newer.designPath), !byNew);
        QCOMPARE(instance->dialogs.unplanned, QStringList());
        if (secondChoice == QLatin1String("Recover")) {
            QCOMPARE(instance->design().caption, "Older");
            QCOMPARE(window.files().programPath(), older.savePath);
            QCOMPARE(window.windowHandle()->title(), QStringLiteral("LB Brolan v1.0 - older.zrn*"));
            QCOMPARE(window.statusBar()->currentMessage(),
                     QStringLiteral("The design was recovered: save it to keep it."));
            QCOMPARE(copiedCaptions(), QSet<QString>{"Older"});  // now this instance's
            // Kept by this instance from its first change on.
            instance->setCaption("Older, changed");
            QTRY_COMPARE(copiedCaptions(), QSet<QString>{"Older, changed"});
        } else {
            // The saved design stays; the copy waits for the next start.
            QCOMPARE(window.windowHandle()->title(), QStringLiteral("LB Brolan v1.0 - newer.zrn"));
            instance.reset();
            Instance next({QStringLiteral("Recover")});
            QCOMPARE(next.offers().size(), 1);
            QCOMPARE(next.design().caption, "Older");
        }
    }

    void unreadableCopyIsSetAsideWithAMessage_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("why");
        QTest::newRow("another format") << QByteArray("{\"format\": \"something else\"}\nwindow/x")
                                        << "it is not a recovery copy this version can read";
        // As a disk that filled, or a tool that wrote into the folder, leaves it.
        const RecoveryCopy copy = copyOfForm(QDir::tempPath());
        const QByteArray damaged = cutWithGarbage(copy.toBytes());
        QTest::newRow("cut, with garbage after it")
            << damaged
            << QStringLiteral("it holds %1 bytes of design where %2 were written")
                   .arg(damaged.size() - damaged.indexOf('\n') - 1)
                   .arg(copy.designText.toUtf8().size());
        QTest::newRow("the previous version's, cut")
            << cutWithGarbage(previousVersionBytes(copy))
            << "it was written by an earlier version and its design is not whole";
    }

    void unreadableCopyIsSetAsideWithAMessage() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, why);
        placeInFolder(QStringLiteral("junk.recovery"), bytes);

        Instance instance;
        const QString aside = QDir(recoveryFolder()).filePath(QStringLiteral("junk.unreadable"));
        QCOMPARE(instance.dialogs.texts(),
                 QStringList{
                     QStringLiteral("A recovery copy could not be read: %1. It is kept as \"%2\".").arg(why, aside)});
        QVERIFY(instance.offers().isEmpty());
        QCOMPARE(contentsOf(aside), bytes);
        QVERIFY(copies().isEmpty());
        // Nothing recovered: Save asks where to go rather than writing over
        // the files the copy names.
        QCOMPARE(instance.window->files().programPath(), QString());
    }

    void previousVersionsCopyIsOfferedWhenWhole() {
        QTemporaryDir folder;
        const RecoveryCopy copy = copyOfFormIn(folder);
        placeInFolder(QStringLiteral("previous.recovery"), previousVersionBytes(copy));

        Instance instance({QStringLiteral("Recover")});
        QCOMPARE(instance.offers().size(), 1);
        QCOMPARE(instance.design().caption, "Recovered");
        QCOMPARE(instance.design().controls.size(), size_t(1));
        QCOMPARE(instance.window->files().programPath(), copy.savePath);
    }

    // A pipe where a copy should be, with the lock of an instance that
    // ended: refused before it is read, so the start does not hang.
    void aCopyThatIsAPipeIsSetAsideUnread() {
        QDir().mkpath(recoveryFolder());
        const QString copy = QDir(recoveryFolder()).filePath(QStringLiteral("pipe.recovery"));
        PipeFeeder pipe(QFile::encodeName(copy).toStdString());
        QVERIFY(pipe.made());
        leaveStaleLock(QDir(recoveryFolder()).filePath(QStringLiteral("pipe.lock")));

        Instance instance;
        const QString aside = QDir(recoveryFolder()).filePath(QStringLiteral("pipe.unreadable"));
        QCOMPARE(instance.dialogs.texts(),
                 QStringList{QStringLiteral("A recovery copy could not be read: it is not an ordinary file (a "
                                            "device, a pipe or a socket). It is kept as \"%1\".")
                                 .arg(aside)});
        QVERIFY(instance.offers().isEmpty());
        QCOMPARE(pipe.readers(), 0);
        QFile::remove(aside);
    }

    void copyFormatRefusesWhatItDidNotWrite_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("why");
        const QString notACopy = QStringLiteral("it is not a recovery copy this version can read");
        const QString damaged = QStringLiteral("its checksum does not match what it holds");
        const QString notWhole = QStringLiteral("it was written by an earlier version and its design is not whole");
        const QByteArray header =
            RecoveryCopy{"a.zrn", "", "", QDateTime::currentDateTime(), "", std::nullopt}.toBytes();
        const RecoveryCopy copy = copyOfForm(QStringLiteral("/home/me"));
        const QByteArray bytes = copy.toBytes();
        const qsizetype length = copy.designText.toUtf8().size();
        const QByteArray previous = previousVersionBytes(copy);

        QTest::newRow("no header line") << QByteArray("window/x") << notACopy;
        QTest::newRow("not JSON") << QByteArray("recovery\nwindow/x") << notACopy;
        QTest::newRow("another format") << QByteArray(header).replace("copy 2", "copy 3") << notACopy;
        QTest::newRow("a name missing") << QByteArray(header).replace("fileName", "name") << notACopy;
        QTest::newRow("no name") << QByteArray(header).replace("a.zrn", "") << notACopy;
        QTest::newRow("no time") << QByteArray(header).replace("writtenAt\":\"2", "writtenAt\":\"x") << notACopy;
        QTest::newRow("no length") << QByteArray(header).replace("length", "size") << notACopy;
        QTest::newRow("no checksum") << QByteArray(header).replace("checksum", "hash") << notACopy;
        QTest::newRow("cut short")
            << bytes.chopped(1)
            << QStringLiteral("it holds %1 bytes of design where %2 were written").arg(length - 1).arg(length);
        QTest::newRow("added to")
            << bytes + "\r\n"
            << QStringLiteral("it holds %1 bytes of design where %2 were written").arg(length + 2).arg(length);
        QTest::newRow("a byte of the design changed") << QByteArray(bytes).replace("Kept", "Kepu") << damaged;
        QTest::newRow("the place it saves to changed") << QByteArray(bytes).replace("/home/me", "/home/mf") << damaged;
        QTest::newRow("the time changed") << QByteArray(bytes).replace("Z\"", "+01:00\"") << damaged;
        QTest::newRow("the previous version's, cut short") << previous.chopped(3) << notWhole;
        QTest::newRow("the previous version's, added to") << previous + "button/1/0/0/1/1/x/\r\n" << notWhole;
        QTest::newRow("the previous version's, no design") << previous.left(previous.indexOf('\n') + 1) << notWhole;
    }

    void copyFormatRefusesWhatItDidNotWrite() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, why);
        QString said;
        QVERIFY(!RecoveryCopy::fromBytes(bytes, said));
        QCOMPARE(said, why);
    }

    void copyFormatKeepsAnyNameAndText() {
        const RecoveryCopy copy{
            QStringLiteral("two\nlines \"quoted\".zrn"), QStringLiteral("/a\\b/\u00E9.bas"),
            QStringLiteral("/a\\b/\u00E9.zrn"),          QDateTime(QDate(2026, 12, 15), QTime(2, 0, 0, 5)),
            QStringLiteral("window/x\r\n\n\u4E2D\r\n"),  std::nullopt};
        const RecoveryCopy whole = copyOfForm(QStringLiteral("/a\\b/\u00E9"));
        for (const QByteArray& bytes : {copy.toBytes(), previousVersionBytes(whole)}) {
            const RecoveryCopy& written = bytes.contains("copy 1") ? whole : copy;
            QString why;
            const auto back = RecoveryCopy::fromBytes(bytes, why);
            QVERIFY2(back, qPrintable(why));
            QCOMPARE(why, QString());
            QCOMPARE(back->fileName, written.fileName);
            QCOMPARE(back->savePath, written.savePath);
            QCOMPARE(back->designPath, written.designPath);
            QCOMPARE(back->writtenAt, written.writtenAt);
            QCOMPARE(back->designText, written.designText);
        }
    }

    void heldMouseButtonPostponesTheCopy() {
        // The test makes the checks itself: the timer's first is an hour away.
        Instance instance({}, {}, RecoveryTiming{3600 * 1000, 0});
        RecoveryKeeper& keeper = instance.window->files().recovery();
        QWindow* window = instance.window->windowHandle();
        const QPoint onStatusBar = instance.window->statusBar()->geometry().center();
        QTest::mousePress(window, Qt::LeftButton, {}, onStatusBar);
        instance.setCaption("Dragged");
        keeper.check();
        QVERIFY(copies().isEmpty());
        QTest::mouseRelease(window, Qt::LeftButton, {}, onStatusBar);
        keeper.check();
        QCOMPARE(copiedCaptions(), QSet<QString>{"Dragged"});
    }

    void undoingNewAndSavingRemoveTheCopy() {
        Instance instance;
        instance.setCaption("Changed");
        QTRY_COMPARE(copies().size(), 1);
        instance.window->document().undoStack().undo();
        QTRY_VERIFY(copies().isEmpty());

        instance.setCaption("Changed");
        QTRY_COMPARE(copies().size(), 1);
        instance.window->files().newDesign();
        QVERIFY(copies().isEmpty());

        instance.setCaption("Changed again");
        QTRY_COMPARE(copiedCaptions(), QSet<QString>{"Changed again"});
        QTemporaryDir folder;
        instance.dialogs.saveNames << folder.filePath(QStringLiteral("saved.bas"));
        instance.window->files().saveDesign();
        QVERIFY(QFile::exists(folder.filePath(QStringLiteral("saved.zrn"))));
        QVERIFY(copies().isEmpty());
    }

    void anInPlaceSessionIsRecoveredInPlace_data() {
        QTest::addColumn<bool>("changedOnDisk");
        QTest::newRow("saved into the program") << false;
        QTest::newRow("the program changed on the disk since") << true;
    }

    void anInPlaceSessionIsRecoveredInPlace() {
        QFETCH(bool, changedOnDisk);
        const QByteArray paint =
            "nomainwin\r\nWindowWidth = 300 : WindowHeight = 200\r\n"
            "  button #w.ok, \"OK\", [ok], UL, 10, 10, 60, 25\r\n"
            "  open \"Paint\" for window as #w\r\n  wait\r\n[ok]\r\n  close #w : end\r\n";
        const auto withCaption = [&paint](const char* caption) {
            return QByteArray(paint).replace("\"Paint\"", QByteArray("\"") + caption + "\"");
        };
        QTemporaryDir folder;
        const QString program = folder.filePath(QStringLiteral("paint.bas"));
        placeFile(program, paint);
        {
            // Saved once, so that the session's program is no longer the
            // one it opened, then changed again and ended.
            Instance ended({}, program);
            QVERIFY(ended.window->files().editsInPlace());
            ended.setCaption("Saved");
            ended.window->files().saveDesign();
            QCOMPARE(contentsOf(program), withCaption("Saved"));
            ended.setCaption("Recovered");
            QTRY_COMPARE(copiedCaptions(), QSet<QString>{"Recovered"});
            ended.crash();
        }
        const QByteArray elsewhere = withCaption("Changed elsewhere");
        if (changedOnDisk) placeFile(program, elsewhere);

        Instance recovered({QStringLiteral("Recover")});
        MainWindow& window = *recovered.window;
        QVERIFY(window.files().editsInPlace());
        QCOMPARE(window.windowHandle()->title(), QStringLiteral("LB Brolan v1.0 - paint.bas #w*"));
        QCOMPARE(recovered.design().caption, "Recovered");
        if (changedOnDisk) {
            recovered.dialogs.answers.enqueue(QMessageBox::No);
            window.files().saveDesign();
            QCOMPARE(recovered.dialogs.shown.last().text,
                     QStringLiteral("\"paint.bas\" was changed on the disk since it was opened or saved here, so it "
                                    "was not saved.\n\nReload it from the disk? The changes made here since are "
                                    "lost."));
            QCOMPARE(contentsOf(program), elsewhere);
        } else {
            window.files().saveDesign();
            QCOMPARE(contentsOf(program), withCaption("Recovered"));
            QVERIFY(copies().isEmpty());
        }
        // The original the first save kept stays the original.
        QCOMPARE(contentsOf(program + QLatin1Char('~')), paint);
    }

    void copyThatCannotBeWrittenIsReported() {
        // A file stands where the folder should be.
        QFile blocker(recoveryFolder());
        QDir().mkpath(QFileInfo(recoveryFolder()).path());
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();

        Instance instance;
        QSignalSpy failures(&instance.window->files().recovery(), &RecoveryKeeper::writeFailed);
        instance.setCaption("Changed");
        QTRY_VERIFY(instance.window->statusBar()->currentMessage().startsWith(
            QStringLiteral("Could not write the recovery copy: the recovery folder %1 cannot be used")
                .arg(recoveryFolder())));
        const QString failure = instance.window->statusBar()->currentMessage();
        // Said in a box once, however often the checks try again.
        instance.setCaption("Changed again");
        QTRY_VERIFY(failures.size() >= 3);
        QCOMPARE(instance.window->statusBar()->currentMessage(), failure);
        QCOMPARE(instance.dialogs.texts(),
                 QStringList{failure + QStringLiteral(".\n\nUntil it can be written, changes that are not saved "
                                                      "are lost if ZRN ends unexpectedly.")});
        QCOMPARE(instance.dialogs.shown[0].icon, Dialogs::Icon::Exclamation);
        QCOMPARE(instance.design().caption, "Changed again");
    }
};

ZRN_GUI_TEST_MAIN(RecoveryTest)
#include "RecoveryTest.moc"
