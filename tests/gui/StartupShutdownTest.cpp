#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include "GuiFixture.h"
#include "GuiTestMain.h"
#include "app/FileAssociation.h"
#include "canvas/DesignerSubWindow.h"
#include "canvas/MenuPreviewStrip.h"
#include "canvas/DesignCanvas.h"

namespace {

QString fieldText(MainWindow& window, const char* name) {
    return window.findChild<QLineEdit*>(QLatin1String(name))->text();
}

void removeRegistration() {
    QFile::remove(FileAssociation::mimePackagePath(QStringLiteral("Brolan")));
    QFile::remove(FileAssociation::desktopEntryPath(QStringLiteral("Brolan")));
}

// Stands in for the system's data folders ($XDG_DATA_DIRS) while alive, with
// the given files of an installation, so that what this machine has
// installed does not count.
class SystemDataFolder {
public:
    explicit SystemDataFolder(const QStringList& installedFiles = {}) : earlier_(qgetenv("XDG_DATA_DIRS")) {
        for (const QString& file : installedFiles) {
            QDir(folder_.path()).mkpath(QFileInfo(folder_.filePath(file)).path());
            QFile(folder_.filePath(file)).open(QIODevice::WriteOnly);
        }
        qputenv("XDG_DATA_DIRS", folder_.path().toLocal8Bit());
    }
    ~SystemDataFolder() { qputenv("XDG_DATA_DIRS", earlier_); }

private:
    QTemporaryDir folder_;
    QByteArray earlier_;
};

}  // namespace

class StartupShutdownTest : public QObject {
    Q_OBJECT
private slots:
    void firstRunRegistersAndUsesDefaults() {
        removeRegistration();
        SystemDataFolder nothingInstalled;
        GuiFixture fixture({}, true);
        MainWindow& window = fixture.main();
        QCOMPARE(window.settings.askToSave, 1);
        QVERIFY(window.settings.libertyPath.isEmpty());
        QCOMPARE(window.windowHandle()->title(), QStringLiteral("LB Brolan v1.0 - Untitled"));
        // The roomy first window (see FirstWindowTest), here as large as the
        // small screen lets it be, and all on it.
        const QRect screen = window.screen()->availableGeometry();
        QVERIFY(screen.contains(window.frameGeometry()));
        QVERIFY(window.width() > 433 && window.height() > 433);

        const QString mime = QString::fromUtf8(contentsOf(FileAssociation::mimePackagePath(QStringLiteral("Brolan"))));
        QVERIFY(mime.contains(QStringLiteral("<glob pattern=\"*.zrn\"/>")));
        QVERIFY(mime.contains(QStringLiteral("<comment>Brolan</comment>")));
        const QString entry =
            QString::fromUtf8(contentsOf(FileAssociation::desktopEntryPath(QStringLiteral("Brolan"))));
        QVERIFY2(entry.contains(QStringLiteral("Exec=\"%1/ZRN\" %f\n").arg(fixture.programFolder.path())),
                 qPrintable(entry));
        QVERIFY(entry.contains(QStringLiteral("MimeType=application/x-brolan;")));
    }

    void firstRunLeavesAnInstalledAssociationAlone_data() {
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<bool>("registered");
        const QString entry = QStringLiteral("applications/zrn.desktop");
        const QString mime = QStringLiteral("mime/packages/zrn.xml");
        QTest::newRow("package installed") << QStringList{entry, mime} << false;
        QTest::newRow("desktop entry only") << QStringList{entry} << true;
        QTest::newRow("MIME package only") << QStringList{mime} << true;
    }

    void firstRunLeavesAnInstalledAssociationAlone() {
        QFETCH(QStringList, installed);
        QFETCH(bool, registered);
        removeRegistration();
        SystemDataFolder system(installed);
        GuiFixture fixture({}, true);
        QCOMPARE(QFile::exists(FileAssociation::desktopEntryPath(QStringLiteral("Brolan"))), registered);
        QCOMPARE(QFile::exists(FileAssociation::mimePackagePath(QStringLiteral("Brolan"))), registered);
    }

    void startUpShowsTheEmptyDesign() {
        GuiFixture fixture;
        MainWindow& window = fixture.main();
        QCOMPARE(fieldText(window, "cntrlName"), QStringLiteral("main"));
        QCOMPARE(fieldText(window, "widthP"), QStringLiteral("490"));
        QCOMPARE(fieldText(window, "heightP"), QStringLiteral("283"));
        QCOMPARE(fieldText(window, "captionP"), QStringLiteral("Untitled"));
        QCOMPARE(fixture.canvas().frame()->size(), QSize(490, 283));
        QCOMPARE(fixture.canvas().frame()->pos(), QPoint(0, 0));
        QVERIFY(fixture.canvas().gridShown());
        auto* types = window.findChild<QComboBox*>(QStringLiteral("winTypeP"));
        QCOMPARE(types->count(), 15);
        QCOMPARE(types->itemText(0), QStringLiteral("window"));
        QCOMPARE(types->currentText(), QStringLiteral("window"));
        QCOMPARE(types->font().pointSize(), 9);
        for (const char* list : {"fgP", "bgP"}) {
            auto* colours = window.findChild<QComboBox*>(QLatin1String(list));
            QCOMPARE(colours->count(), 17);
            QCOMPARE(colours->itemText(0), QStringLiteral("Yellow"));
            QCOMPARE(colours->itemText(16), QStringLiteral("Buttonface"));
        }
        QCOMPARE(window.findChild<QComboBox*>(QStringLiteral("bgP"))->currentText(), QStringLiteral("Buttonface"));
        QCOMPARE(window.findChild<QComboBox*>(QStringLiteral("fgP"))->currentText(), QStringLiteral("Black"));
        QVERIFY(!fixture.document().armedKind());
    }

    void laterRunsReadTheSettingsFileAndRegisterNothing() {
        removeRegistration();
        QTemporaryDir unused;
        GuiFixture fixture;
        QCOMPARE(fixture.main().settings.askToSave, 0);
        QVERIFY(!QFile::exists(FileAssociation::desktopEntryPath(QStringLiteral("Brolan"))));
    }

    void commandLineOpensTheDesign() {
        QTemporaryDir folder;
        const QString design = folder.filePath(QStringLiteral("my form.zrn"));
        QFile::copy(QStringLiteral(ZRN_TEST_DATA "/fuller.zrn"), design);
        GuiFixture fixture(design);
        QCOMPARE(fixture.main().windowHandle()->title(), QStringLiteral("LB Brolan v1.0 - my form.zrn"));
        QCOMPARE(fixture.main().files().programPath(), folder.filePath(QStringLiteral("my form.bas")));
        QCOMPARE(fixture.document().design().controls.size(), size_t(2));
        QVERIFY(fixture.canvas().menuStrip().isVisible());
        QCOMPARE(fixture.canvas().frame()->height(), 306);
        auto* button = fixture.canvas().widgetFor({zrn::ControlKind::Button, 1});
        QVERIFY(button && button->isVisible());
        QCOMPARE(button->geometry(), QRect(40, 63, 113, 33));
    }

    void showingADesignNeverChangesItsSize() {
        GuiFixture fixture(QStringLiteral(ZRN_GUI_DATA "/narrow.zrn"));
        // The layouts and resizes that showing posted run before the check.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QCOMPARE(fixture.document().design().width, 735.0f);
        QCOMPARE(fixture.document().design().height, 1500.0f);
        QCOMPARE(fixture.canvas().frame()->size(), QSize(49, 100));
    }

    void placementIsRestoredAndSavedUnlessMinimised() {
        auto fixture = std::make_unique<GuiFixture>();
        QSettings store;
        store.setValue(QStringLiteral("Settings/MainLeft"), QStringLiteral("1500"));
        store.setValue(QStringLiteral("Settings/MainTop"), QStringLiteral("not a number"));
        store.setValue(QStringLiteral("Settings/MainWidth"), QStringLiteral("9000"));
        store.setValue(QStringLiteral("Settings/MainHeight"), QStringLiteral("7500"));
        store.sync();
        fixture->window = std::make_unique<MainWindow>(
            Platform{fixture->dialogs, fixture->launcher, ProgramFolders::beside(fixture->programFolder.path())});
        fixture->window->startUp({});
        QCOMPARE(fixture->window->pos().x(), 100);
        QCOMPARE(fixture->window->pos().y(), 555 / 15);  // the layout's top stays
        QCOMPARE(fixture->window->size(), QSize(600, 500));

        fixture->window->move(30, 40);
        fixture->window->resize(700, 520);
        QVERIFY(fixture->window->close());
        store.sync();
        QCOMPARE(store.value(QStringLiteral("Settings/MainLeft")).toString(), QStringLiteral("450"));
        QCOMPARE(store.value(QStringLiteral("Settings/MainTop")).toString(), QStringLiteral("600"));
        QCOMPARE(store.value(QStringLiteral("Settings/MainWidth")).toString(), QStringLiteral("10500"));
        QCOMPARE(store.value(QStringLiteral("Settings/MainHeight")).toString(), QStringLiteral("7800"));

        fixture->window = std::make_unique<MainWindow>(
            Platform{fixture->dialogs, fixture->launcher, ProgramFolders::beside(fixture->programFolder.path())});
        fixture->window->startUp({});
        fixture->window->show();
        fixture->window->showMinimized();
        fixture->window->move(300, 300);
        QVERIFY(fixture->window->close());
        store.sync();
        QCOMPARE(store.value(QStringLiteral("Settings/MainLeft")).toString(), QStringLiteral("450"));
    }

    void shutdownDeletesTheScratchFiles() {
        GuiFixture fixture;
        for (const char* name : {"Untitled.bas", "temp.bas"}) {
            QFile file(fixture.programFile(QLatin1String(name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QVERIFY(fixture.main().close());
        QVERIFY(!QFile::exists(fixture.programFile(QStringLiteral("Untitled.bas"))));
        QVERIFY(!QFile::exists(fixture.programFile(QStringLiteral("temp.bas"))));
    }

    void exitOfferFollowsTheAnswer_data() {
        QTest::addColumn<int>("askToSave");
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<bool>("giveSaveName");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<int>("questions");
        QTest::newRow("not asking") << 0 << QList<int>{} << false << true << false << 0;
        QTest::newRow("no") << 1 << QList<int>{QMessageBox::No} << false << true << false << 1;
        QTest::newRow("cancel") << 1 << QList<int>{QMessageBox::Cancel} << false << false << false << 1;
        QTest::newRow("yes, dialog cancelled") << 1 << QList<int>{QMessageBox::Yes} << false << false << false << 1;
        QTest::newRow("yes, saved") << 1 << QList<int>{QMessageBox::Yes} << true << true << true << 1;
    }

    void exitOfferFollowsTheAnswer() {
        QFETCH(int, askToSave);
        QFETCH(QList<int>, answers);
        QFETCH(bool, giveSaveName);
        QFETCH(bool, closes);
        QFETCH(bool, saved);
        QFETCH(int, questions);
        QTemporaryDir folder;
        GuiFixture fixture;
        fixture.main().settings.askToSave = askToSave;
        for (int answer : answers) fixture.dialogs.answers.enqueue(static_cast<QMessageBox::StandardButton>(answer));
        if (giveSaveName)
            fixture.dialogs.saveNames.enqueue(folder.filePath(QStringLiteral("form")));
        else
            fixture.dialogs.saveNames.enqueue(QString());
        drawControl(fixture, 5, QPoint(10, 10), QPoint(80, 40));

        QCOMPARE(fixture.main().close(), closes);
        QCOMPARE(fixture.main().isVisible(), !closes);
        int asked = 0;
        for (const auto& box : fixture.dialogs.shown)
            if (box.kind == QLatin1String("ask")) {
                ++asked;
                QCOMPARE(box.title, QStringLiteral(" ZRN"));
                QCOMPARE(box.text, QStringLiteral("Do you want to save your work first?"));
                QCOMPARE(box.icon, Dialogs::Icon::Exclamation);
            }
        QCOMPARE(asked, questions);
        QCOMPARE(QFile::exists(folder.filePath(QStringLiteral("form.bas"))), saved);
        QCOMPARE(QFile::exists(folder.filePath(QStringLiteral("form.zrn"))), saved);
        if (saved)
            QVERIFY(QString::fromUtf8(contentsOf(folder.filePath(QStringLiteral("form.zrn"))))
                        .contains(QStringLiteral("button/1/")));
    }

    void failedSaveSaysWhyAndKeepsTheProgramOpen() {
        GuiFixture fixture;
        fixture.main().settings.askToSave = 1;
        drawControl(fixture, 5, {10, 10}, {90, 40});
        fixture.dialogs.answers.enqueue(QMessageBox::Yes);
        fixture.dialogs.saveNames.enqueue(QStringLiteral("/nonexistent-folder/form.bas"));
        QVERIFY(!fixture.main().close());
        const auto last = fixture.dialogs.shown.last();
        QCOMPARE(last.kind, QStringLiteral("message"));
        QVERIFY2(last.text.contains(QStringLiteral("/nonexistent-folder/form.bas")), qPrintable(last.text));
        QVERIFY(last.text.contains(QStringLiteral("No such file or directory")));
    }
};

ZRN_GUI_TEST_MAIN(StartupShutdownTest)
#include "StartupShutdownTest.moc"
