#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

#include "GuiFixture.h"
#include "GuiTestMain.h"
#include "app/MainActions.h"
#include "canvas/DesignerSubWindow.h"
#include "canvas/MenuPreviewStrip.h"
#include "canvas/DesignCanvas.h"
#include "codegen/GenerateCode.h"
#include "menus/MenuEditorDialog.h"
#include "model/DesignEdits.h"
#include "model/MenuLines.h"
#include "panel/Toolbox.h"

namespace {

MenuEditorFlavour menuBarFlavour(GuiFixture&) { return MenuEditorFlavour::menuBar(); }

void type(MenuEditorDialog& editor, const QString& caption, int command) {
    editor.captionBox()->setText(caption);
    editor.lineButton(command)->click();
}

void select(MenuEditorDialog& editor, int row) { editor.list()->setCurrentRow(row); }

}  // namespace

class MenuEditorTest : public QObject {
    Q_OBJECT
private slots:
    void insertingAppendsOrGoesBelowTheSelection() {
        GuiFixture fixture;
        MenuEditorDialog editor(menuBarFlavour(fixture), fixture.document(), fixture.dialogs, &fixture.main());
        type(editor, QStringLiteral("File"), 0);
        type(editor, QStringLiteral("Exit"), 1);
        QVERIFY(editor.captionBox()->text().isEmpty());
        select(editor, 0);
        type(editor, QStringLiteral("New"), 1);
        QCOMPARE(editor.lines(), (QStringList{"File", "....New", "....Exit"}));
        QVERIFY(editor.list()->selectedItems().isEmpty());
        type(editor, QStringLiteral("Help"), 0);  // nothing selected now: appended
        type(editor, QString(), 0);               // nothing typed: nothing happens
        QCOMPARE(editor.lines(), (QStringList{"File", "....New", "....Exit", "Help"}));
    }

    void entriesRefuseWhatMenusCannotHold() {
        GuiFixture fixture;
        MenuEditorDialog editor(menuBarFlavour(fixture), fixture.document(), fixture.dialogs, &fixture.main());
        typeText(editor.captionBox(), QStringLiteral("Save/As \"now\" \u4E2D&"));
        QCOMPARE(editor.captionBox()->text(), QStringLiteral("SaveAs now &"));
        QVERIFY(fixture.main().statusBar()->currentMessage().contains(QStringLiteral("\u4E2D")));
        typeText(editor.captionBox(), QStringLiteral("/"));
        QCOMPARE(fixture.main().statusBar()->currentMessage(),
                 QStringLiteral("\"/\" cannot be used in a menu title or item."));
    }

    void movesSeparatorsAndDeletion() {
        GuiFixture fixture;
        MenuEditorDialog editor(menuBarFlavour(fixture), fixture.document(), fixture.dialogs, &fixture.main());
        for (const char* line : {"A", "B", "C"}) type(editor, QLatin1String(line), 0);
        editor.moveUp();  // nothing selected
        select(editor, 0);
        editor.moveUp();  // first line
        select(editor, 2);
        editor.moveDown();  // last line
        QCOMPARE(editor.lines(), (QStringList{"A", "B", "C"}));
        select(editor, 2);
        editor.moveUp();
        QCOMPARE(editor.lines(), (QStringList{"A", "C", "B"}));
        QCOMPARE(editor.list()->currentRow(), 1);
        editor.moveDown();
        QCOMPARE(editor.lines(), (QStringList{"A", "B", "C"}));
        select(editor, 0);
        editor.lineButton(4)->click();  // the separator goes to the end whatever is selected
        QCOMPARE(editor.lines().last(), QStringLiteral("....|separator|"));
        select(editor, 1);
        editor.lineButton(5)->click();
        QCOMPARE(editor.lines(), (QStringList{"A", "C", "....|separator|"}));
    }

    void saveStoresShowsThePreviewAndReopensTheSame() {
        GuiFixture fixture;
        drawControl(fixture, 5, {10, 10}, {90, 40});
        {
            MenuEditorDialog editor(menuBarFlavour(fixture), fixture.document(), fixture.dialogs, &fixture.main());
            editor.list()->addItems({"....lost", "&File", "....New", "....|separator|", "....Exit"});
            editor.saveAndExit();
            QCOMPARE(editor.result(), int(QDialog::Accepted));
        }
        const zrn::Design& design = fixture.document().design();
        QCOMPARE(design.menu(0, 0), std::string("&File"));
        QCOMPARE(design.menu(0, 2), zrn::kSeparatorItem);
        QCOMPARE(design.height, 4590.0f);
        QCOMPARE(design.controls[0].top, 150.0f + 345.0f);
        QCOMPARE(fixture.canvas().frame()->height(), 306);
        QVERIFY(fixture.canvas().menuStrip().isVisible());
        QCOMPARE(fixture.canvas().menuStrip().title(0)->text(), QStringLiteral("<u>F</u>ile"));
        QCOMPARE(fixture.canvas().menuStrip().title(0)->x(), 6);
        QCOMPARE(design.width, 7350.0f);

        MenuEditorDialog again(menuBarFlavour(fixture), fixture.document(), fixture.dialogs, &fixture.main());
        QCOMPARE(again.lines(), (QStringList{"&File", "....New", "....|separator|", "....Exit"}));
        again.saveAndExit();  // showing the preview again moves nothing
        QCOMPARE(design.controls[0].top, 495.0f);
        QCOMPARE(design.height, 4590.0f);
    }

    void closeBoxDiscardsButDeleteEntireMenuActsAtOnce() {
        GuiFixture fixture;
        fixture.arrange([](zrn::Design& design) { zrn::storeMenuBar(design, {"File", "....Open"}); });
        {
            MenuEditorDialog editor(menuBarFlavour(fixture), fixture.document(), fixture.dialogs, &fixture.main());
            editor.list()->addItem(QStringLiteral("Edit"));
            editor.reject();
        }
        QCOMPARE(fixture.document().design().menu(1, 0), std::string());

        MenuEditorDialog editor(menuBarFlavour(fixture), fixture.document(), fixture.dialogs, &fixture.main());
        fixture.dialogs.answers.enqueue(QMessageBox::No);
        editor.menuButton(0)->click();
        QCOMPARE(editor.lines().size(), 2);
        QCOMPARE(fixture.dialogs.shown.last().title, QStringLiteral(" Delete Entire Menu?"));
        QCOMPARE(fixture.dialogs.shown.last().text, QStringLiteral("Are you sure?"));
        fixture.dialogs.answers.enqueue(QMessageBox::Yes);
        editor.menuButton(0)->click();
        QVERIFY(editor.lines().isEmpty());
        QVERIFY(!fixture.document().design().hasMenuBar());
        QVERIFY(!fixture.canvas().menuStrip().isVisible());
        QCOMPARE(fixture.document().design().height, 4245.0f);
        editor.reject();
        QVERIFY(!fixture.document().design().hasMenuBar());
        // Asked again on an empty list, and nothing happens.
        fixture.dialogs.answers.enqueue(QMessageBox::Yes);
        MenuEditorDialog empty(menuBarFlavour(fixture), fixture.document(), fixture.dialogs, &fixture.main());
        empty.menuButton(0)->click();
        QCOMPARE(fixture.dialogs.shown.size(), 3);
    }

    void popupEditorIsTheSimplerTwin() {
        GuiFixture fixture;
        MenuEditorDialog editor(MenuEditorFlavour::popupMenu(), fixture.document(), fixture.dialogs, &fixture.main());
        QCOMPARE(editor.windowTitle(), QStringLiteral("PopUp Menu Editor"));
        QVERIFY(!editor.findChild<QPushButton*>(QStringLiteral("Command1_1")));
        QCOMPARE(editor.lineButton(0)->geometry().x(), 1320 / 15);
        QCOMPARE(editor.lineButton(5)->toolTip(), QStringLiteral("Delete Selected Menu Item"));
        editor.lineButton(4)->click();
        type(editor, QStringLiteral("....Cut"), 0);
        editor.lineButton(4)->click();
        type(editor, QStringLiteral("Paste"), 0);
        QCOMPARE(editor.lines(), (QStringList{"|separator|", "....Cut", "|separator|", "Paste"}));
        editor.saveAndExit();
        const auto& popup = fixture.document().design().popupMenuTable;
        QCOMPARE(popup[0], std::string("....Cut"));
        QCOMPARE(popup[1], zrn::kSeparatorItem);
        QCOMPARE(popup[2], std::string("Paste"));
        QVERIFY(!fixture.canvas().menuStrip().isVisible());
    }

    void toolboxOpensTheEditorsModally() {
        GuiFixture fixture;
        QString seen;
        QTimer::singleShot(0, [&seen] {
            auto* editor = qobject_cast<MenuEditorDialog*>(QApplication::activeModalWidget());
            if (!editor) return;
            seen = editor->objectName();
            editor->list()->addItem(QStringLiteral("File"));
            editor->menuButton(1)->click();
        });
        fixture.main().toolbox().chooseTool(12);
        QCOMPARE(seen, QStringLiteral("frmMenu"));
        QVERIFY(!fixture.document().armedKind());
        QVERIFY(fixture.document().design().hasMenuBar());

        fixture.main().enterRunMode();
        fixture.main().toolbox().chooseTool(13);  // nothing opens in run mode
        QVERIFY(!fixture.document().armedKind());
    }

    void menusSurviveSavingAndReopening() {
        QTemporaryDir folder;
        GuiFixture fixture;
        MenuEditorDialog bar(menuBarFlavour(fixture), fixture.document(), fixture.dialogs, &fixture.main());
        bar.list()->addItems({"File", "....New", "....|separator|", "....Exit", "Edit", "....Cut"});
        bar.saveAndExit();
        MenuEditorDialog popup(MenuEditorFlavour::popupMenu(), fixture.document(), fixture.dialogs, &fixture.main());
        popup.list()->addItems({"Cut", "|separator|", "Paste"});
        popup.saveAndExit();
        drawControl(fixture, 5, {10, 30}, {90, 60});
        const zrn::Design before = fixture.document().design();
        const std::string code = zrn::generateCode(before, "D").program;

        fixture.dialogs.saveNames.enqueue(folder.filePath(QStringLiteral("menus.bas")));
        fixture.main().actions().fileSave->trigger();
        fixture.main().files().newDesign();
        QVERIFY(!fixture.document().design().hasMenuBar());
        QVERIFY(!fixture.canvas().menuStrip().isVisible());
        fixture.dialogs.openNames.enqueue(folder.filePath(QStringLiteral("menus.zrn")));
        fixture.main().files().openDesign();
        const zrn::Design& after = fixture.document().design();
        QCOMPARE(after.menuTable, before.menuTable);
        QCOMPARE(after.popupMenuTable, before.popupMenuTable);
        QCOMPARE(after.height, before.height);
        QVERIFY(fixture.canvas().menuStrip().isVisible());
        QCOMPARE(zrn::generateCode(after, "D").program, code);
    }
};

ZRN_GUI_TEST_MAIN(MenuEditorTest)
#include "MenuEditorTest.moc"
