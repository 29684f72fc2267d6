#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTest>
#include <QThread>

#include "GuiTestMain.h"
#include "app/FileAssociation.h"
#include "app/ProgramSettings.h"
#include "app/platform/DesktopLauncher.h"

namespace {

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray waitForFile(const QString& path) {
    for (int i = 0; i < 100 && !QFile::exists(path); ++i) QThread::msleep(20);
    QThread::msleep(50);
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

}  // namespace

class PlatformTest : public QObject {
    Q_OBJECT
private slots:
    void settingsFileLines_data() {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("askToSave");
        QTest::newRow("both lines") << QByteArray("C:\\LB\\liberty.exe\r\n 1 \r\n") << "C:\\LB\\liberty.exe" << 1;
        QTest::newRow("line feeds only") << QByteArray("/lb/liberty.exe\n 0 \n") << "/lb/liberty.exe" << 0;
        QTest::newRow("second line not a number") << QByteArray("/x\r\nyes\r\n") << "/x" << 0;
        QTest::newRow("out of range") << QByteArray("/x\r\n 256 \r\n") << "/x" << 0;
        QTest::newRow("one line") << QByteArray("/x\r\n") << "/x" << 0;
        QTest::newRow("empty") << QByteArray() << "" << 0;
    }

    void settingsFileLines() {
        QFETCH(QByteArray, contents);
        QFETCH(QString, path);
        QFETCH(int, askToSave);
        QTemporaryDir folder;
        writeFile(ProgramSettings::filePath(folder.path()), contents);
        const ProgramSettings settings = ProgramSettings::read(folder.path());
        QCOMPARE(settings.LibertyPath, path);
        QCOMPARE(settings.AskToSave, askToSave);
    }

    void missingSettingsFileMeansAFirstRun() {
        QTemporaryDir folder;
        QVERIFY(!ProgramSettings::exists(folder.path()));
        const ProgramSettings settings = ProgramSettings::read(folder.path());
        QVERIFY(settings.LibertyPath.isEmpty());
        QCOMPARE(settings.AskToSave, 1);
        QVERIFY(settings.write(folder.path() + QStringLiteral("/missing")).size() > 0);
    }

    void programGetsExactlyOneArgument() {
        QTemporaryDir folder;
        const QString script = folder.filePath(QStringLiteral("show args"));
        const QString out = folder.filePath(QStringLiteral("args.txt"));
        writeFile(script, QStringLiteral("#!/bin/sh\nprintf '%s|' \"$#\" \"$@\" > '%1'\n").arg(out).toUtf8());
        QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        DesktopLauncher launcher;
        QCOMPARE(launcher.startProgram(script, QStringLiteral("/a folder/temp $HOME; x.bas")), QString());
        QCOMPARE(waitForFile(out), QByteArray("1|/a folder/temp $HOME; x.bas|"));
    }

    void launchFailuresSayWhy() {
        QTemporaryDir folder;
        DesktopLauncher launcher;
        QVERIFY(launcher.startProgram(folder.filePath(QStringLiteral("liberty.exe")), QStringLiteral("x"))
                    .contains(QStringLiteral("does not exist")));
        const QString notAProgram = folder.filePath(QStringLiteral("notes.txt"));
        writeFile(notAProgram, "text");
        QVERIFY(launcher.startProgram(notAProgram, QStringLiteral("x")).contains(QStringLiteral("is not a program")));
        if (QStandardPaths::findExecutable(QStringLiteral("wine")).isEmpty()) {
            const QString exe = folder.filePath(QStringLiteral("liberty.exe"));
            writeFile(exe, "MZ");
            QVERIFY(launcher.startProgram(exe, QStringLiteral("x")).contains(QStringLiteral("wine is not installed")));
        }
    }

    void desktopEntryQuotesTheProgram() {
        QCOMPARE(FileAssociation::registerFileType(QStringLiteral("zrn"), QStringLiteral("/opt/my \"tools\"/ZRN"),
                                                   QStringLiteral("Brolan")),
                 QString());
        QFile entry(FileAssociation::desktopEntryPath(QStringLiteral("Brolan")));
        QVERIFY(entry.open(QIODevice::ReadOnly));
        QVERIFY(entry.readAll().contains("Exec=\"/opt/my \\\"tools\\\"/ZRN\" %f\n"));
    }
};

ZRN_GUI_TEST_MAIN(PlatformTest)
#include "PlatformTest.moc"
