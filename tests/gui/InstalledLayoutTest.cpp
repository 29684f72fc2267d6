#include <QAbstractTextDocumentLayout>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>

#include "GuiFixture.h"
#include "GuiTestMain.h"
#include "app/ExternalTools.h"
#include "app/MainActions.h"
#include "app/AboutDialog.h"
#include "app/platform/ProgramFolders.h"

namespace {

// An installation under a temporary prefix: the program's folder bin/, the
// help in share/zrn/, and a user data folder that does not exist yet.
struct Installation {
    Installation() {
        QDir(root.path()).mkpath(QStringLiteral("bin"));
        QDir(root.path()).mkpath(QStringLiteral("share/zrn"));
        QFile::copy(QStringLiteral(ZRN_SOURCE_DIR "/resources/Help.hlp"),
                    root.filePath(QStringLiteral("share/zrn/Help.hlp")));
    }
    QString path(const char* relative) const { return root.filePath(QLatin1String(relative)); }
    ProgramFolders folders() const {
        return ProgramFolders::forProgram(path("bin"), true,
                                          path("a rather long home folder/.local/share/ZRN/LB Brolan"));
    }

    QTemporaryDir root;
};

}  // namespace

class InstalledLayoutTest : public QObject {
    Q_OBJECT
private slots:
    void foldersFollowTheProgramsFolder_data() {
        QTest::addColumn<bool>("writable");
        QTest::addColumn<bool>("helpBeside");
        QTest::addColumn<bool>("helpInstalled");
        QTest::addColumn<QString>("files");
        QTest::addColumn<QString>("help");
        QTest::newRow("build folder") << true << true << false << "bin"
                                      << "bin";
        QTest::newRow("portable copy without help") << true << false << false << "bin"
                                                    << "bin";
        QTest::newRow("installed") << false << false << true << "user"
                                   << "share/zrn";
        // Root, or a prefix in the user's home, may write bin.
        QTest::newRow("installed, writable") << true << false << true << "user"
                                             << "share/zrn";
        QTest::newRow("read-only portable copy") << false << true << false << "user"
                                                 << "bin";
        QTest::newRow("read-only, no help anywhere") << false << false << false << "user"
                                                     << "share/zrn";
    }

    void foldersFollowTheProgramsFolder() {
        QFETCH(bool, writable);
        QFETCH(bool, helpBeside);
        QFETCH(bool, helpInstalled);
        QFETCH(QString, files);
        QFETCH(QString, help);
        Installation installed;
        if (helpBeside) QFile::copy(installed.path("share/zrn/Help.hlp"), installed.path("bin/Help.hlp"));
        if (!helpInstalled) QFile::remove(installed.path("share/zrn/Help.hlp"));
        const ProgramFolders folders =
            ProgramFolders::forProgram(installed.path("bin"), writable, installed.path("user"));
        QCOMPARE(folders.program, installed.path("bin"));
        QCOMPARE(folders.files, installed.root.filePath(files));
        QCOMPARE(folders.help, installed.root.filePath(help));
        QCOMPARE(folders.helpFile(), installed.root.filePath(help + QStringLiteral("/Help.hlp")));
        QCOMPARE(folders.filesBesideProgram(), files == QStringLiteral("bin"));
    }

    void installedDesignerKeepsItsFilesInTheUsersFolder() {
        Installation installed;
        const ProgramFolders folders = installed.folders();
        GuiFixture fixture;
        fixture.window = std::make_unique<MainWindow>(Platform{fixture.dialogs, fixture.launcher, folders});
        fixture.window->startUp({});
        QCOMPARE(fixture.main().settings.askToSave, 1);  // a first run

        ExternalTools& tools = fixture.main().tools();
        tools.showOptions();
        tools.options()->askBox()->setChecked(false);
        tools.options()->close();
        QCOMPARE(contentsOf(QDir(folders.files).filePath(QStringLiteral("program.dat"))), QByteArray("\r\n 0 \r\n"));
        QVERIFY(!QFile::exists(installed.path("bin/program.dat")));

        fixture.main().actions().openInNotePad->trigger();
        const QString scratch = QDir(folders.files).filePath(QStringLiteral("Untitled.bas"));
        QCOMPARE(fixture.launcher.started.size(), 1);
        QCOMPARE(fixture.launcher.started[0].argument, scratch);
        QVERIFY(contentsOf(scratch).startsWith("'****"));

        fixture.main().actions().helpContents->trigger();
        QVERIFY(fixture.dialogs.shown.isEmpty());
        QVERIFY(tools.help()->browser()->toPlainText().contains(QStringLiteral("Snap to Grid")));

        QVERIFY(fixture.main().close());
        QVERIFY(!QFile::exists(scratch));
        QCOMPARE(QDir(installed.path("bin")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
    }

    void aboutBoxSaysWhereTheFilesAre_data() {
        QTest::addColumn<bool>("portable");
        QTest::newRow("beside the program") << true;
        QTest::newRow("installed") << false;
    }

    void aboutBoxSaysWhereTheFilesAre() {
        QFETCH(bool, portable);
        Installation installed;
        const ProgramFolders folders = portable ? ProgramFolders::beside(installed.path("bin")) : installed.folders();
        AboutDialog about(folders, nullptr);
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        auto* version = about.findChild<QLabel*>(QStringLiteral("Label1"));
        QCOMPARE(version->text(), QStringLiteral("Version 1.0"));

        auto* where = about.findChild<QLabel*>(QStringLiteral("Label2"));
        const QString shown = QString(where->text()).remove(QChar(0x200B));
        QVERIFY2(shown.contains(folders.files), qPrintable(shown));
        QVERIFY2(shown.contains(folders.help), qPrintable(shown));
        QCOMPARE(shown.contains(QStringLiteral("program's folder")), portable);

        // Every line fits the box: no path runs past its edge or below it.
        QTextDocument layout;
        layout.setDefaultFont(where->font());
        layout.setDocumentMargin(0);
        layout.setPlainText(where->text());
        layout.setTextWidth(where->width());
        QVERIFY2(layout.idealWidth() <= where->width(), qPrintable(shown));
        QVERIFY(layout.size().height() <= where->height());
        QVERIFY(about.rect().contains(where->geometry()));
        QVERIFY(where->geometry().top() > version->geometry().bottom());
    }
};

ZRN_GUI_TEST_MAIN(InstalledLayoutTest)
#include "InstalledLayoutTest.moc"
