#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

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

// The file a started program writes, once it is there (the program writes
// it whole under another name first).
QByteArray waitForFile(const QString& path) {
    if (!QTest::qWaitFor([&path] { return QFile::exists(path); }, 60000)) return QByteArray();
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// Points the desktop's per-user folders at fresh temporary ones while
// alive, and hides the programs that refresh the desktop's databases: they
// run detached and would still be writing into the folders as they go.
class TemporaryDesktopHome {
public:
    TemporaryDesktopHome() {
        const char* names[] = {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "PATH"};
        for (const char* name : names) {
            earlier_.append(qgetenv(name));
            qputenv(name, home_.filePath(QLatin1String(name)).toLocal8Bit());
        }
    }
    ~TemporaryDesktopHome() {
        qputenv("XDG_CONFIG_HOME", earlier_[0]);
        qputenv("XDG_DATA_HOME", earlier_[1]);
        qputenv("PATH", earlier_[2]);
    }

private:
    QTemporaryDir home_;
    QList<QByteArray> earlier_;
};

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
        QCOMPARE(settings.libertyPath, path);
        QCOMPARE(settings.askToSave, askToSave);
    }

    void missingSettingsFileMeansAFirstRun() {
        QTemporaryDir folder;
        QVERIFY(!ProgramSettings::exists(folder.path()));
        const ProgramSettings settings = ProgramSettings::read(folder.path());
        QVERIFY(settings.libertyPath.isEmpty());
        QCOMPARE(settings.askToSave, 1);
        // The folder is made when first written; one that cannot be made says why.
        QCOMPARE(settings.write(folder.filePath(QStringLiteral("made/on/first/use"))), QString());
        QVERIFY(ProgramSettings::exists(folder.filePath(QStringLiteral("made/on/first/use"))));
        writeFile(folder.filePath(QStringLiteral("a file")), "x");
        QVERIFY(settings.write(folder.filePath(QStringLiteral("a file/below"))).size() > 0);
    }

    void programGetsExactlyOneArgument() {
        QTemporaryDir folder;
        const QString script = folder.filePath(QStringLiteral("show args"));
        const QString out = folder.filePath(QStringLiteral("args.txt"));
        writeFile(script, QStringLiteral("#!/bin/sh\nprintf '%s|' \"$#\" \"$@\" > '%1.part' && mv '%1.part' '%1'\n")
                              .arg(out)
                              .toUtf8());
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

    void designerBecomesTheTypesDefaultApplication_data() {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after");
        const QByteArray ours = "application/x-brolan=zrn-brolan.desktop;";
        QTest::newRow("no list yet") << QByteArray() << "[Default Applications]\n" + ours + "\n";
        QTest::newRow("other sections only, no last line end")
            << QByteArray("[Added Associations]\ntext/plain=gedit.desktop;")
            << "[Added Associations]\ntext/plain=gedit.desktop;\n\n[Default Applications]\n" + ours + "\n";
        QTest::newRow("defaults for other types")
            << QByteArray(
                   "# mine\n[Default Applications]\ntext/html=firefox.desktop;\n\n[Removed Associations]\n"
                   "text/x-c=vim.desktop;\n")
            << "# mine\n[Default Applications]\n" + ours +
                   "\ntext/html=firefox.desktop;\n\n[Removed Associations]\ntext/x-c=vim.desktop;\n";
        QTest::newRow("another default for the type")
            << QByteArray("[Default Applications]\napplication/x-brolan = other.desktop;zrn-brolan.desktop;x.desktop\n")
            << QByteArray("[Default Applications]\napplication/x-brolan=zrn-brolan.desktop;other.desktop;x.desktop;\n");
    }

    void designerBecomesTheTypesDefaultApplication() {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        TemporaryDesktopHome home;
        const QString list = FileAssociation::defaultApplicationsPath();
        if (!before.isNull()) {
            QVERIFY(QDir().mkpath(QFileInfo(list).absolutePath()));
            writeFile(list, before);
        }
        QCOMPARE(FileAssociation::registerFileType(QStringLiteral("zrn"), QStringLiteral("/opt/ZRN"),
                                                   QStringLiteral("Brolan")),
                 QString());
        QFile written(list);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), after);
    }

    void desktopOpensDesignFilesWithTheDesigner() {
        const QString gio = QStandardPaths::findExecutable(QStringLiteral("gio"));
        if (gio.isEmpty()) QSKIP("gio is not installed");
        TemporaryDesktopHome home;
        // The desktop passes over entries whose program does not exist.
        QCOMPARE(FileAssociation::registerFileType(QStringLiteral("zrn"), QCoreApplication::applicationFilePath(),
                                                   QStringLiteral("Brolan")),
                 QString());
        QProcess query;
        query.start(gio, {QStringLiteral("mime"), QStringLiteral("application/x-brolan")});
        QVERIFY(query.waitForFinished());
        // The first line names the default, or says there is none.
        const QString answer = QString::fromUtf8(query.readAllStandardOutput());
        const QString firstLine = answer.section(QLatin1Char('\n'), 0, 0);
        QVERIFY2(firstLine.startsWith(QStringLiteral("Default application")) &&
                     firstLine.endsWith(QStringLiteral(": zrn-brolan.desktop")),
                 qPrintable(answer));
    }
};

ZRN_GUI_TEST_MAIN(PlatformTest)
#include "PlatformTest.moc"
