#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include "GuiFixture.h"
#include "GuiTestMain.h"
#include "PipeFeeder.h"
#include "RestartedWindow.h"
#include "app/MainActions.h"
#include "app/RecentFiles.h"
#include "canvas/DesignCanvas.h"

namespace {

QString copyOfFuller(const QTemporaryDir& folder, const QString& name) {
    const QString path = folder.filePath(name);
    QFile::copy(QStringLiteral(ZRN_TEST_DATA "/fuller.zrn"), path);
    return path;
}

QStringList entryTexts(const RecentFiles& recent) {
    QStringList texts;
    for (const QAction* entry : recent.entries()) texts << entry->text();
    return texts;
}

}  // namespace

class RecentFilesTest : public QObject {
    Q_OBJECT
private slots:
    void openedAndSavedFilesSurviveARestartNewestFirst() {
        QTemporaryDir folder;
        const QString first = copyOfFuller(folder, QStringLiteral("first.zrn"));
        const QString second = copyOfFuller(folder, QStringLiteral("second & more.zrn"));
        {
            GuiFixture fixture(first);
            fixture.dialogs.openNames << second;
            fixture.main().files().openDesign();
            fixture.dialogs.saveNames << folder.filePath(QStringLiteral("third.bas"));
            fixture.main().files().newDesign();
            fixture.main().files().saveDesign();
            const RecentFiles& recent = fixture.main().recentFiles();
            QCOMPARE(recent.files(), (QStringList{folder.filePath(QStringLiteral("third.zrn")), second, first}));
            // "&" in a file name is no access key.
            QVERIFY(entryTexts(recent)[1].startsWith(QStringLiteral("&2 ")));
            QVERIFY(entryTexts(recent)[1].endsWith(QStringLiteral("second && more.zrn")));
            QCOMPARE(recent.entries()[2]->shortcut(), QKeySequence(QStringLiteral("Ctrl+3")));
        }
        QFile::remove(second);
        RestartedWindow restarted;
        RecentFiles& recent = restarted.window.recentFiles();
        QCOMPARE(recent.files().size(), 3);
        QCOMPARE(recent.files()[2], first);
        // The File menu shows the entry of the vanished file disabled.
        restarted.window.actions().fileMenu->popup(QPoint(0, 0));
        QVERIFY(recent.entries()[0]->isEnabled());
        QVERIFY(!recent.entries()[1]->isEnabled());
        QVERIFY(recent.removeMissingAction()->isVisible());
        restarted.window.actions().fileMenu->close();

        // Ctrl+3 opens the third entry.
        restarted.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&restarted.window));
        QTest::keyClick(&restarted.window, Qt::Key_3, Qt::ControlModifier);
        QCOMPARE(restarted.window.windowHandle()->title(), QStringLiteral("LB Brolan v1.0 - first.zrn"));
        QCOMPARE(recent.files().first(), first);

        recent.removeMissingAction()->trigger();
        QCOMPARE(recent.files(), (QStringList{first, folder.filePath(QStringLiteral("third.zrn"))}));
        QVERIFY(!recent.removeMissingAction()->isVisible());
    }

    void theListKeepsEightAndNoRepeats() {
        QTemporaryDir folder;
        GuiFixture fixture;
        RecentFiles& recent = fixture.main().recentFiles();
        for (int i = 1; i <= 10; ++i) recent.add(folder.filePath(QStringLiteral("f%1.zrn").arg(i)));
        recent.add(folder.filePath(QStringLiteral("f5.zrn")));
        QCOMPARE(recent.files().size(), RecentFiles::kMaxFiles);
        QCOMPARE(recent.files().first(), folder.filePath(QStringLiteral("f5.zrn")));
        QCOMPARE(recent.files().count(folder.filePath(QStringLiteral("f5.zrn"))), 1);
        QCOMPARE(recent.files().last(), folder.filePath(QStringLiteral("f3.zrn")));
    }

    void aRecentFileOffersToSaveFirst() {
        QTemporaryDir folder;
        const QString design = copyOfFuller(folder, QStringLiteral("form.zrn"));
        GuiFixture fixture;
        fixture.main().recentFiles().add(design);
        fixture.main().settings.askToSave = 1;
        fixture.arrange([](zrn::Design& d) { d.caption = "Changed"; });
        fixture.dialogs.answers << QMessageBox::Cancel;
        fixture.main().recentFiles().entries()[0]->trigger();
        QCOMPARE(fixture.dialogs.shown.last().text, QStringLiteral("Do you want to save your work first?"));
        QCOMPARE(fixture.document().design().caption, std::string("Changed"));
    }

    void droppingADesignFileOpensIt() {
        QTemporaryDir folder;
        const QString design = copyOfFuller(folder, QStringLiteral("dropped.zrn"));
        const QString text = folder.filePath(QStringLiteral("notes.txt"));
        QFile(text).open(QIODevice::WriteOnly);
        GuiFixture fixture;
        fixture.main().settings.askToSave = 1;
        fixture.arrange([](zrn::Design& d) { d.caption = "Changed"; });
        QWidget* canvas = &fixture.canvas();
        const QPoint at = canvas->mapTo(&fixture.main(), QPoint(20, 20));
        QVERIFY(!dropFile(&fixture.main(), at, text));
        fixture.dialogs.answers << QMessageBox::No;
        QVERIFY(dropFile(&fixture.main(), at, design));
        QCOMPARE(fixture.dialogs.shown.last().text, QStringLiteral("Do you want to save your work first?"));
        QCOMPARE(fixture.main().windowHandle()->title(), QStringLiteral("LB Brolan v1.0 - dropped.zrn"));
        QCOMPARE(fixture.document().design().controls.size(), size_t(2));
        QCOMPARE(fixture.main().recentFiles().files().first(), design);
    }

    // A dropped design that is a pipe is refused before it is read: nothing
    // waits for it.
    void droppingAPipeIsRefused() {
        QTemporaryDir folder;
        const QString design = folder.filePath(QStringLiteral("pipe.zrn"));
        PipeFeeder pipe(QFile::encodeName(design).toStdString());
        QVERIFY(pipe.made());
        GuiFixture fixture;
        const QPoint at = fixture.canvas().mapTo(&fixture.main(), QPoint(20, 20));
        QVERIFY(dropFile(&fixture.main(), at, design));
        QCOMPARE(fixture.dialogs.texts(),
                 QStringList{QStringLiteral("Could not read \"%1\": it is not an ordinary file (a device, a pipe or "
                                            "a socket)")
                                 .arg(design)});
        QCOMPARE(fixture.main().windowHandle()->title(), QStringLiteral("LB Brolan v1.0 - Untitled"));
        QVERIFY(fixture.main().recentFiles().files().isEmpty());
        QCOMPARE(pipe.readers(), 0);
    }

    void droppingABitmapOnABitmapButtonSetsItsPicture() {
        QTemporaryDir folder;
        const QString picture = folder.filePath(QStringLiteral("face.bmp"));
        QImage image(30, 20, QImage::Format_RGB32);
        image.fill(Qt::green);
        QVERIFY(image.save(picture));
        const QString broken = folder.filePath(QStringLiteral("broken.bmp"));
        QFile file(broken);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("no picture");
        file.close();
        GuiFixture fixture;
        const ControlId button = drawSelected(fixture, 11, QPoint(20, 20), QPoint(80, 60));
        const ControlId other = drawSelected(fixture, 11, QPoint(20, 80), QPoint(80, 120));
        const ControlId plain = drawSelected(fixture, 5, QPoint(120, 20), QPoint(200, 60));
        QCOMPARE(other.kind, zrn::ControlKind::BmpButton);
        auto pointOn = [&fixture](ControlId id) {
            QWidget* widget = fixture.canvas().widgetFor(id);
            return widget->mapTo(&fixture.main(), widget->rect().center());
        };
        QVERIFY(!dropFile(&fixture.main(), pointOn(plain), picture));
        QVERIFY(dropFile(&fixture.main(), pointOn(button), picture));
        QCOMPARE(fixture.document().design().bitmapFor(button.index), picture.toStdString());
        const auto* shown = qobject_cast<QPushButton*>(fixture.canvas().widgetFor(button));
        QVERIFY(!shown->icon().isNull());
        QVERIFY(fixture.dialogs.shown.isEmpty());

        // The chooser's checks: a file that is no picture is refused loudly.
        QVERIFY(dropFile(&fixture.main(), pointOn(other), broken));
        QCOMPARE(fixture.dialogs.shown.size(), 1);
        QCOMPARE(fixture.dialogs.shown.last().title, QStringLiteral(" Attention!"));
    }
};

ZRN_GUI_TEST_MAIN(RecentFilesTest)
#include "RecentFilesTest.moc"
