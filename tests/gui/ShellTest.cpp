#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QDir>
#include <QFontDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <QTextBrowser>
#include <QTimer>
#include <QToolBar>
#include <functional>
#include <memory>

#include "GuiFixture.h"
#include "GuiTestMain.h"
#include "app/ExternalTools.h"
#include "app/MainActions.h"
#include "app/AboutDialog.h"
#include "app/platform/QtDialogs.h"
#include "canvas/DesignCanvas.h"

namespace {

const QString kRunMode = QStringLiteral("Form is in Run mode.");

}  // namespace

class ShellTest : public QObject {
    Q_OBJECT
private slots:
    void runModeRefusesTheEditingCommands() {
        GuiFixture fixture;
        MainActions& a = fixture.main().actions();
        a.runForm->trigger();
        QVERIFY(!a.runForm->isEnabled());
        for (QAction* command : {a.fileNew, a.fileOpen, a.fileImport, a.fileSave, a.formatSnap, a.formatLock,
                                 a.runInLibertyBasic, a.openInNotePad, a.copyToClipboard})
            command->trigger();
        QCOMPARE(fixture.dialogs.texts(), QStringList(9, kRunMode));
        for (const auto& box : fixture.dialogs.shown) QCOMPARE(box.title, QStringLiteral(" ZRN"));
        QVERIFY(!a.formatSnap->isChecked());
        QVERIFY(!a.formatLock->isChecked());
        QVERIFY(fixture.launcher.started.isEmpty());
        QVERIFY(!QFile::exists(fixture.programFile(QStringLiteral("temp.bas"))));

        // Help, About and Options still work; Stop leaves run mode once.
        fixture.main().tools().showOptions();
        QVERIFY(fixture.main().tools().options()->isVisible());
        fixture.main().tools().options()->close();
        a.stopForm->trigger();
        QVERIFY(a.runForm->isEnabled());
        QVERIFY(fixture.canvas().gridShown());
        a.stopForm->trigger();
        QVERIFY(a.runForm->isEnabled());
    }

    void newAndOpenFollowTheOfferToSave() {
        QTemporaryDir folder;
        GuiFixture fixture;
        fixture.main().settings.askToSave = 1;
        drawControl(fixture, 5, {10, 10}, {90, 40});
        // Cancel: nothing happens.
        fixture.dialogs.answers.enqueue(QMessageBox::Cancel);
        fixture.main().files().newDesign();
        QCOMPARE(fixture.document().design().controls.size(), size_t(1));
        // Yes, then the save dialog is cancelled: nothing further.
        fixture.dialogs.answers.enqueue(QMessageBox::Yes);
        fixture.dialogs.saveNames.enqueue(QString());
        fixture.main().files().openDesign();
        QCOMPARE(fixture.document().design().controls.size(), size_t(1));
        QVERIFY(fixture.dialogs.unplanned.isEmpty());
        // No, then the open dialog is cancelled: the design stays.
        fixture.dialogs.answers.enqueue(QMessageBox::No);
        fixture.dialogs.openNames.enqueue(QString());
        fixture.main().files().openDesign();
        QCOMPARE(fixture.document().design().controls.size(), size_t(1));
        // No: New discards without saving and starts as a fresh start does.
        fixture.arrange([](zrn::Design& design) { design.winType = "dialog"; });
        fixture.dialogs.answers.enqueue(QMessageBox::No);
        fixture.main().files().newDesign();
        QVERIFY(fixture.document().design().controls.empty());
        QCOMPARE(fixture.document().design(), zrn::Design{});
        QCOMPARE(fixture.main().windowHandle()->title(), QStringLiteral("LB Brolan v1.0 - Untitled"));
        QVERIFY(fixture.main().files().programPath().isEmpty());
        QVERIFY(fixture.dialogs.unplanned.isEmpty());
    }

    void openThenSaveWritesBesideTheDesignFile() {
        QTemporaryDir folder;
        const QString design = folder.filePath(QStringLiteral("form.zrn"));
        QFile::copy(QStringLiteral(ZRN_TEST_DATA "/fuller.zrn"), design);
        GuiFixture fixture;
        fixture.dialogs.openNames.enqueue(design);
        fixture.main().actions().fileOpen->trigger();
        QCOMPARE(fixture.main().windowHandle()->title(), QStringLiteral("LB Brolan v1.0 - form.zrn"));
        fixture.main().actions().fileSave->trigger();
        QCOMPARE(fixture.main().windowHandle()->title(), QStringLiteral("LB Brolan v1.0 - form.zrn"));
        QCOMPARE(contentsOf(design), contentsOf(QStringLiteral(ZRN_TEST_DATA "/fuller.zrn")));
        const QByteArray code = contentsOf(folder.filePath(QStringLiteral("form.bas")));
        QVERIFY(code.contains("button  #main.button1, \"Button1\", [button1.click], UL, 40, 40, 113, 33\r\n"));
        QCOMPARE(fixture.dialogs.shown.size(), 1);  // only the open dialog
    }

    void openingFromTheDialogOrTheCommandLineGivesTheSameDesign() {
        QTemporaryDir folder;
        const QString design = folder.filePath(QStringLiteral("same.zrn"));
        QFile::copy(QStringLiteral(ZRN_TEST_DATA "/fuller.zrn"), design);
        GuiFixture fromCommandLine(design);
        GuiFixture fromDialog;
        fromDialog.dialogs.openNames.enqueue(design);
        fromDialog.main().files().openDesign();
        QVERIFY(fromDialog.document().design() == fromCommandLine.document().design());
        QCOMPARE(fromDialog.main().windowHandle()->title(), fromCommandLine.main().windowHandle()->title());
        QCOMPARE(fromDialog.main().files().programPath(), fromCommandLine.main().files().programPath());
    }

    void unreadableDesignFileSaysWhy() {
        QTemporaryDir folder;
        GuiFixture fixture;
        fixture.dialogs.openNames.enqueue(folder.path());  // a folder, not a file
        fixture.main().files().openDesign();
        QVERIFY(fixture.dialogs.shown.last().text.contains(QStringLiteral("Is a directory")));
        QVERIFY(fixture.document().design().controls.empty());
    }

    void libertyBasicGetsTheScratchFileAsOneArgument() {
        GuiFixture fixture;
        fixture.main().actions().runInLibertyBasic->trigger();
        QCOMPARE(fixture.dialogs.texts(),
                 QStringList{QStringLiteral("Set path to Liberty Basic in menu Format > Options.")});
        QCOMPARE(fixture.dialogs.shown[0].title, QStringLiteral("ZRN"));
        QVERIFY(!QFile::exists(fixture.programFile(QStringLiteral("temp.bas"))));

        fixture.main().settings.libertyPath = QStringLiteral("/opt/lb dir/liberty.exe");
        drawControl(fixture, 5, {10, 10}, {90, 40});
        fixture.main().actions().runInLibertyBasic->trigger();
        QCOMPARE(fixture.launcher.started.size(), 1);
        QCOMPARE(fixture.launcher.started[0].program, QStringLiteral("/opt/lb dir/liberty.exe"));
        QCOMPARE(fixture.launcher.started[0].argument, fixture.programFile(QStringLiteral("temp.bas")));
        const QByteArray code = contentsOf(fixture.programFile(QStringLiteral("temp.bas")));
        QVERIFY(code.contains("button  #main.button1, \"Button1\""));
        QVERIFY(code.endsWith("close #main : END\r\n\r\n[button1.click]\r\n'Place your code here\r\nWait\r\n\r\n\r\n"));

        fixture.launcher.failure = QStringLiteral("wine is not installed.");
        fixture.main().actions().runInLibertyBasic->trigger();
        QCOMPARE(fixture.dialogs.shown.last().text,
                 QStringLiteral("Could not start /opt/lb dir/liberty.exe: wine is not installed."));
    }

    void textEditorAndClipboard() {
        GuiFixture fixture;
        fixture.main().actions().openInNotePad->trigger();
        QCOMPARE(fixture.launcher.started.size(), 1);
        QCOMPARE(fixture.launcher.started[0].argument, fixture.programFile(QStringLiteral("Untitled.bas")));
        QVERIFY(contentsOf(fixture.programFile(QStringLiteral("Untitled.bas"))).startsWith("'****"));

        QApplication::clipboard()->setText(QStringLiteral("something else"));
        fixture.main().actions().copyToClipboard->trigger();
        const QString copied = QApplication::clipboard()->text();
        QVERIFY(copied.startsWith(QStringLiteral("'*****")));
        QVERIFY(copied.endsWith(QStringLiteral("close #main : END\r\n\r\n")));
        // Apart from the date line, the copy is the program Save writes.
        const auto withoutDate = [](const QString& program) {
            QStringList lines = program.split(QStringLiteral("\r\n"));
            lines.removeAt(1);
            return lines;
        };
        QCOMPARE(withoutDate(copied),
                 withoutDate(QString::fromStdString(fixture.main().files().generatedFiles().program)));
    }

    void unwritableScratchFileSaysSo() {
        GuiFixture fixture;
        QVERIFY(QDir(fixture.programFolder.path()).mkdir(QStringLiteral("Untitled.bas")));
        fixture.main().actions().openInNotePad->trigger();
        QVERIFY(fixture.launcher.started.isEmpty());
        QVERIFY(fixture.dialogs.shown.last().text.startsWith(QStringLiteral("Could not write")));
    }

    void helpContentsAndItsMissingFile() {
        GuiFixture fixture;
        fixture.main().actions().helpContents->trigger();
        QCOMPARE(fixture.dialogs.shown.last().text, QStringLiteral("Unable to find Help Contents."));
        QCOMPARE(fixture.dialogs.shown.last().title, QStringLiteral("Missing Help File..."));
        QCOMPARE(fixture.dialogs.shown.last().icon, Dialogs::Icon::Information);

        QVERIFY(QFile::copy(QStringLiteral(ZRN_SOURCE_DIR "/resources/Help.hlp"),
                            fixture.programFile(QStringLiteral("Help.hlp"))));
        fixture.main().actions().helpContents->trigger();
        QVERIFY(fixture.main().tools().help()->isVisible());
        QVERIFY(fixture.main().tools().help()->browser()->toPlainText().contains(QStringLiteral("Snap to Grid")));
    }

    void aboutBoxIsModal() {
        GuiFixture fixture;
        QString title;
        QTimer::singleShot(0, [&title] {
            if (auto* about = qobject_cast<AboutDialog*>(QApplication::activeModalWidget())) {
                title = about->windowTitle();
                about->close();
            }
        });
        fixture.main().enterRunMode();
        fixture.main().actions().helpAbout->trigger();
        QCOMPARE(title, QStringLiteral("About..."));
    }

    void optionsDialogWritesTheSettingsFile() {
        GuiFixture fixture({}, true);
        const QString file = fixture.programFile(QStringLiteral("program.dat"));
        ExternalTools& tools = fixture.main().tools();
        tools.showOptions();
        QVERIFY(tools.options()->pathBox()->text().isEmpty());
        QVERIFY(tools.options()->askBox()->isChecked());
        tools.options()->close();
        QCOMPARE(contentsOf(file), QByteArray("\r\n 1 \r\n"));

        tools.showOptions();
        fixture.dialogs.openNames.enqueue(QStringLiteral("/lb/LIBERTY.EXE"));
        tools.options()->chooseButton()->click();
        QCOMPARE(fixture.dialogs.shown.last().text, QStringLiteral("Selected file is not the LB executable."));
        QCOMPARE(fixture.dialogs.shown.last().title, QStringLiteral("ZRN"));
        QVERIFY(tools.options()->pathBox()->text().isEmpty());
        fixture.dialogs.openNames.enqueue(QStringLiteral("/lb/liberty.exe"));
        tools.options()->chooseButton()->click();
        QCOMPARE(fixture.main().settings.libertyPath, QStringLiteral("/lb/liberty.exe"));  // at once
        tools.options()->askBox()->setChecked(false);
        tools.options()->close();
        QCOMPARE(contentsOf(file), QByteArray("/lb/liberty.exe\r\n 0 \r\n"));
        QCOMPARE(fixture.main().settings.askToSave, 0);

        tools.showOptions();
        QCOMPARE(tools.options()->pathBox()->text(), QStringLiteral("/lb/liberty.exe"));
        QVERIFY(!tools.options()->askBox()->isChecked());
        fixture.dialogs.openNames.enqueue(QStringLiteral("/lb/notliberty.exe.bak"));
        tools.options()->chooseButton()->click();
        tools.options()->close();
        QCOMPARE(contentsOf(file), QByteArray("\r\n 0 \r\n"));
    }

    void optionsClosedWithEscapeStoreToo() {
        GuiFixture fixture({}, true);
        ExternalTools& tools = fixture.main().tools();
        tools.showOptions();
        fixture.dialogs.openNames.enqueue(QStringLiteral("/lb/liberty.exe"));
        tools.options()->chooseButton()->click();
        tools.options()->askBox()->setChecked(false);
        QApplication::setActiveWindow(tools.options());
        QCOMPARE(QApplication::activeWindow(), tools.options());
        pressKey(Qt::Key_Escape);
        QTRY_VERIFY(!tools.options() || !tools.options()->isVisible());
        QCOMPARE(contentsOf(fixture.programFile(QStringLiteral("program.dat"))),
                 QByteArray("/lb/liberty.exe\r\n 0 \r\n"));
        tools.showOptions();  // a fresh dialog, filled from the file
        QCOMPARE(tools.options()->pathBox()->text(), QStringLiteral("/lb/liberty.exe"));
        QVERIFY(!tools.options()->askBox()->isChecked());
    }

    void toolbarCannotBeHidden() {
        GuiFixture fixture;
        QToolBar* toolbar = fixture.main().actions().toolBar;
        std::unique_ptr<QMenu> menu(fixture.main().createPopupMenu());
        if (menu) QVERIFY(!menu->actions().contains(toolbar->toggleViewAction()));
        QVERIFY(!toolbar->toggleViewAction()->isVisible());
        QVERIFY(toolbar->isVisible());
    }

    void fontChooserKeepsANameItCannotShow() {
        QtDialogs dialogs;
        QWidget owner;
        // Answers the real chooser once its modal loop runs.
        auto answer = [](std::function<void(QFontDialog*)> act) {
            QTimer::singleShot(50, [act] {
                auto* chooser = qobject_cast<QFontDialog*>(QApplication::activeModalWidget());
                QVERIFY(chooser);
                act(chooser);
                chooser->accept();
            });
        };
        QString shownFamily;
        answer([&shownFamily](QFontDialog* chooser) { shownFamily = chooser->currentFont().family(); });
        QCOMPARE(dialogs.chooseFont(&owner, QStringLiteral("MS Sans Serif")), QStringLiteral("MS Sans Serif"));
        QVERIFY(shownFamily != QLatin1String("MS Sans Serif"));  // a stand-in was shown

        // A family, size and style chosen: the name as the font command spells it.
        answer([](QFontDialog* chooser) {
            QFont chosen(QStringLiteral("Liberation Serif"), 14);
            chosen.setItalic(true);
            chosen.setBold(true);
            chooser->setCurrentFont(chosen);
        });
        QCOMPARE(dialogs.chooseFont(&owner, QStringLiteral("MS Sans Serif")),
                 QStringLiteral("Liberation_Serif 14 italic bold"));
        // Only the size changed: the face stays the design's.
        answer([](QFontDialog* chooser) {
            QFont chosen = chooser->currentFont();
            chosen.setPointSize(20);
            chooser->setCurrentFont(chosen);
        });
        QCOMPARE(dialogs.chooseFont(&owner, QStringLiteral("MS Sans Serif")), QStringLiteral("MS_Sans_Serif 20"));
    }
};

ZRN_GUI_TEST_MAIN(ShellTest)
#include "ShellTest.moc"
