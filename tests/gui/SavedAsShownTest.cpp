#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTest>

#include "GuiFixture.h"
#include "GuiTestMain.h"
#include "app/AlignActions.h"
#include "app/MainActions.h"
#include "app/OptionsDialog.h"
#include "canvas/DesignCanvas.h"
#include "codegen/GenerateCode.h"
#include "codeview/CodeDock.h"
#include "gui/ColorMapping.h"
#include "model/DesignEdits.h"
#include "preview/WindowPreview.h"

using zrn::ControlKind;

namespace {

const ControlId kButton1{ControlKind::Button, 1};
const ControlId kTextBox1{ControlKind::TextBox, 1};

QString statusText(GuiFixture& fixture) { return fixture.main().statusBar()->currentMessage(); }

QLineEdit* panelBox(GuiFixture& fixture, const char* name) {
    return fixture.main().findChild<QLineEdit*>(QLatin1String(name));
}

// Types a value into one of the panel's fields and presses Enter.
void typeIntoField(GuiFixture& fixture, const char* name, const QString& value) {
    QLineEdit* box = panelBox(fixture, name);
    box->setFocus(Qt::OtherFocusReason);
    box->selectAll();
    typeText(box, value);
    QTest::keyClick(box, Qt::Key_Return);
}

// Pastes clipboard text with the pointer off the canvas, by the keys.
void pasteText(GuiFixture& fixture, const QString& text) {
    QApplication::clipboard()->setText(text);
    QCursor::setPos(QPoint(0, 0));
    fixture.canvas().setFocus(Qt::OtherFocusReason);
    pressKey(Qt::Key_V, Qt::ControlModifier);
}

// The left and top a program gives a control's statement.
QPoint positionIn(const std::string& program, const QString& handle) {
    const auto match =
        QRegularExpression(QStringLiteral("#main\\.%1, .*, (-?\\d+), (-?\\d+), -?\\d+, -?\\d+\\r\\n").arg(handle))
            .match(QString::fromStdString(program));
    return match.hasMatch() ? QPoint(match.captured(1).toInt(), match.captured(2).toInt()) : QPoint(-9999, -9999);
}

QPoint programPosition(GuiFixture& fixture, const QString& handle) {
    return positionIn(zrn::generateCode(fixture.document().design(), "D").program, handle);
}

}  // namespace

class SavedAsShownTest : public QObject {
    Q_OBJECT
private slots:
    void pasteRefusesTextsTheFilesCannotHold() {
        GuiFixture fixture;
        pasteText(fixture, QStringLiteral("checkbox/1/300/300/1500/300/X\u4E2DY/"));
        QVERIFY(fixture.document().design().controls.empty());
        QCOMPARE(fixture.document().undoStack().count(), 0);
        QCOMPARE(statusText(fixture),
                 QStringLiteral("Nothing pasted. Line 1 left out: \"\u4E2D\" (U+4E2D) cannot be saved in a Liberty "
                                "BASIC file."));
    }

    void pasteRefusesSizesThePanelWouldRefuse() {
        GuiFixture fixture;
        pasteText(fixture, QStringLiteral("textbox/1/450/2550/40000/285/\r\nbutton/2/300/900/1200/-5/Flat/\r\n"));
        QVERIFY(fixture.document().design().controls.empty());
        QCOMPARE(statusText(fixture),
                 QStringLiteral("Nothing pasted. Line 1 left out: Width takes a whole number of pixels from 1 to "
                                "2184. Line 2 left out: Height takes a whole number of pixels from 1 to 2184."));
    }

    void pasteTakesTheGoodLinesAndNamesTheOthers() {
        GuiFixture fixture;
        pasteText(fixture, QStringLiteral("Dear user,\r\nbutton/4/300/300/1200/375/OK/\r\n\r\n"
                                          "button/5/300/900/99999/375/Huge/\r\n"));
        QCOMPARE(fixture.document().design().controls.size(), size_t(1));
        QCOMPARE(fixture.document().control(kButton1)->text, std::string("OK"));
        QCOMPARE(fixture.main().actions().editUndo->text(), QStringLiteral("&Undo Paste Button1"));
        QCOMPARE(statusText(fixture),
                 QStringLiteral("Line 1 left out: it is no control line. Line 4 left out: Width takes a whole number "
                                "of pixels from 1 to 2184."));
    }

    // Below a menu bar the panel, the position tip and the program agree
    // wherever the arrow keys put a control.
    void topIsTheProgramsBelowAMenuBar() {
        GuiFixture fixture;
        drawSelected(fixture, 5, {20, 20}, {100, 45});
        fixture.arrange([](zrn::Design& design) { zrn::storeMenuBar(design, {"&File", "....&Open"}); });
        QWidget* button = fixture.canvas().widgetFor(kButton1);
        Mouse::click(button);
        for (int step = 0; step < 4; ++step) {
            pressKey(Qt::Key_Down, Qt::ControlModifier);
            const QPoint program = programPosition(fixture, QStringLiteral("button1"));
            QCOMPARE(panelBox(fixture, "topP")->text(), QString::number(program.y()));
            Mouse::move(button, {3, 3});
            QCOMPARE(button->toolTip(), QStringLiteral("  %1,%2  ").arg(program.x()).arg(program.y()));
        }
    }

    // Delete Entire Menu moves no control in the program, and the window
    // loses just the menu bar's pixels.
    void deletingTheMenuBarKeepsTheProgramsPixels() {
        GuiFixture fixture;
        fixture.arrange([](zrn::Design& design) {
            zrn::storeMenuBar(design, {"&File"});
            design.height = 7200;
            for (const float top : {1995.0f, 2100.0f, 700.0f})
                design.controls.push_back({ControlKind::Button, static_cast<int>(design.controls.size()) + 1, 300, top,
                                           1200, 375, "B", zrn::kButtonFace, zrn::kBlack});
        });
        const auto before = zrn::generateCode(fixture.document().design(), "D").program;
        fixture.arrange([](zrn::Design& design) { zrn::storeMenuBar(design, {}); });
        const auto after = zrn::generateCode(fixture.document().design(), "D").program;
        for (const QString handle : {"button1", "button2", "button3"})
            QCOMPARE(positionIn(after, handle), positionIn(before, handle));
        QVERIFY(before.find("WindowHeight = 480\r\n") != std::string::npos);
        QVERIFY(after.find("WindowHeight = 457\r\n") != std::string::npos);
    }

    void newStartsAsAFreshStart() {
        GuiFixture fixture;
        fixture.arrange([](zrn::Design& design) {
            zrn::setForegroundColor(design, 0xFF0000);
            design.textboxColor = 0x00FFFF;
            design.winType = "dialog";
        });
        fixture.main().actions().fileNew->trigger();
        QCOMPARE(fixture.document().design(), zrn::Design{});
        drawControl(fixture, 2, {20, 20}, {100, 40});
        drawControl(fixture, 3, {20, 60}, {100, 80});
        QCOMPARE(fixture.document().control({ControlKind::StaticText, 1})->foreColor, zrn::kBlack);
        QCOMPARE(fixture.document().control(kTextBox1)->backColor, zrn::kWhite);
    }

    // A textbox typed into keeps its height in the panel and in Make Same
    // Height as it does under the handles.
    void textboxKeepsItsHeightInEveryCommand() {
        GuiFixture fixture;
        drawSelected(fixture, 5, {20, 100}, {100, 140});
        const ControlId box = drawSelected(fixture, 3, {20, 20}, {140, 40});
        auto* line = qobject_cast<QLineEdit*>(fixture.canvas().widgetFor(box));
        line->selectAll();
        QTest::keyClicks(line, QStringLiteral("Name"));
        typeIntoField(fixture, "heightP", QStringLiteral("40"));
        QCOMPARE(fixture.document().control(box)->height, 285.0f);
        Mouse::click(fixture.canvas().widgetFor(box));
        Mouse::click(fixture.canvas().widgetFor(kButton1), {2, 2}, Qt::ControlModifier);
        fixture.main().alignActions().action(zrn::Arrangement::SameHeight)->trigger();
        QCOMPARE(fixture.document().control(box)->height, 285.0f);
        QCOMPARE(fixture.document().control(kButton1)->height, 600.0f);
    }

    void sizesStayAboveNothing() {
        GuiFixture fixture;
        Mouse::click(&fixture.canvas(), {300, 200});
        const float width = fixture.document().design().width;
        typeIntoField(fixture, "widthP", QStringLiteral("0"));
        QCOMPARE(fixture.document().design().width, width);
        QCOMPARE(statusText(fixture), QStringLiteral("Width takes a whole number of pixels from 120 to 2184."));
        typeIntoField(fixture, "heightP", QStringLiteral("80"));
        QCOMPARE(fixture.document().design().height, 1200.0f);

        drawSelected(fixture, 5, {20, 20}, {100, 45});
        typeIntoField(fixture, "widthP", QStringLiteral("0"));
        QCOMPARE(fixture.document().control(kButton1)->width, 1200.0f);
        QCOMPARE(statusText(fixture), QStringLiteral("Width takes a whole number of pixels from 1 to 2184."));
    }

    void escapeCancelsAMove() {
        GuiFixture fixture;
        drawSelected(fixture, 5, {20, 20}, {100, 45});
        const int steps = fixture.document().undoStack().count();
        QWidget* button = fixture.canvas().widgetFor(kButton1);
        Mouse::press(button, {5, 5});
        Mouse::moveHeld(button, {25, 15});
        Mouse::moveHeld(button, {65, 45});
        QCOMPARE(button->pos(), QPoint(80, 60));  // shown where it goes
        pressKey(Qt::Key_Escape);
        QCOMPARE(button->pos(), QPoint(20, 20));
        Mouse::release(button, {65, 45});
        QCOMPARE(QPointF(fixture.document().control(kButton1)->left, fixture.document().control(kButton1)->top),
                 QPointF(300, 300));
        QCOMPARE(fixture.document().undoStack().count(), steps);
        QCOMPARE(fixture.document().selection(), std::optional(kButton1));  // Escape did no more
    }

    void saveAddsBackASectionTheProgramStillBranchesTo() {
        QTemporaryDir folder;
        GuiFixture fixture;
        drawSelected(fixture, 6, {20, 20}, {120, 40});
        fixture.dialogs.saveNames.enqueue(folder.filePath(QStringLiteral("form")));
        fixture.main().actions().fileSave->trigger();
        const QString path = folder.filePath(QStringLiteral("form.bas"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray reset("[checkbox1.reset]\r\n'Place your code here\r\nWait\r\n\r\n");
        QByteArray program = file.readAll();
        file.close();
        QVERIFY(program.contains(reset));
        program.replace(reset, QByteArray());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(program);
        file.close();

        pressKey(Qt::Key_Right);
        fixture.main().actions().fileSave->trigger();
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray saved = file.readAll();
        QVERIFY(saved.endsWith("\r\n" + reset));
        QCOMPARE(saved.count("[checkbox1.reset]"), 2);  // the branch and the section
        QCOMPARE(statusText(fixture),
                 QStringLiteral("The code edited in form.bas was kept. The program branches to [checkbox1.reset], "
                                "which it no longer defined: the designer's section was added back at its end."));
    }

    void typingInRunModeChangesNothing() {
        GuiFixture fixture;
        const ControlId box = drawSelected(fixture, 3, {20, 20}, {140, 40});
        const ControlId check = drawSelected(fixture, 6, {20, 60}, {140, 80});
        const ControlId radio = drawSelected(fixture, 7, {20, 100}, {140, 120});
        const zrn::Design before = fixture.document().design();
        const int steps = fixture.document().undoStack().count();
        fixture.main().enterRunMode();
        auto* line = qobject_cast<QLineEdit*>(fixture.canvas().widgetFor(box));
        Mouse::click(line);
        QTest::keyClicks(line, QStringLiteral("hello"));
        QVERIFY(line->text().contains(QStringLiteral("hello")));  // the running window takes it
        auto* checkBox = qobject_cast<QAbstractButton*>(fixture.canvas().widgetFor(check));
        auto* radioButton = qobject_cast<QAbstractButton*>(fixture.canvas().widgetFor(radio));
        Mouse::click(checkBox);
        Mouse::click(radioButton);
        QVERIFY(checkBox->isChecked() && radioButton->isChecked());
        QCOMPARE(fixture.document().undoStack().count(), steps);
        QCOMPARE(fixture.document().design(), before);
        fixture.main().leaveRunMode();
        QCOMPARE(line->text(), QStringLiteral("TextBox1"));
        // A program starts with its boxes and buttons unchecked.
        QVERIFY(!checkBox->isChecked());
        QVERIFY(!radioButton->isChecked());
    }

    // Read from a file saved without a picture, or numbered beyond 49: a
    // bitmap button still takes one, and until it has one the code view
    // and the save warn about it.
    void everyBitmapButtonCanBeGivenAPicture() {
        QTemporaryDir folder;
        QImage image(32, 16, QImage::Format_RGB32);
        image.fill(Qt::blue);
        const QString picture = folder.filePath(QStringLiteral("ok.bmp"));
        QVERIFY(image.save(picture, "BMP"));
        const QString design = folder.filePath(QStringLiteral("pictures.zrn"));
        QFile file(design);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(
            "0/15780518/16777215/16777215/16777215/16777215/\r\n7350/4245\r\n"
            "bmpbutton/1/600/600/1150/400//\r\nbmpbutton/60/600/1800/1150/400//\r\n"
            "Untitled/window/MS Sans Serif/\r\n");
        file.close();
        GuiFixture fixture(design);
        fixture.main().actions().viewCode->setChecked(true);
        fixture.main().codeDock().refresh();
        QCOMPARE(fixture.main().codeDock().warningText(),
                 QStringLiteral("Warning: bmpbutton1 has no picture, and Liberty BASIC stops at its empty bitmap "
                                "name: choose one with BMP Btn Pic.\nWarning: bmpbutton2 has no picture, and Liberty "
                                "BASIC stops at its empty bitmap name: choose one with BMP Btn Pic."));
        for (const ControlId id : {ControlId{ControlKind::BmpButton, 1}, ControlId{ControlKind::BmpButton, 60}}) {
            QVERIFY(fixture.document().control(id)->text.empty());
            Mouse::click(fixture.canvas().widgetFor(id));
            fixture.dialogs.openNames.enqueue(picture);
            fixture.main().findChild<QPushButton*>(QStringLiteral("BmpP"))->click();
            QCOMPARE(fixture.document().design().bitmapFor(id.index), picture.toStdString());
        }
        QVERIFY(fixture.dialogs.unplanned.isEmpty());
        QVERIFY(!fixture.dialogs.texts().join(u'|').contains(QStringLiteral("Fatal")));
        fixture.main().codeDock().refresh();
        QVERIFY(fixture.main().codeDock().warningText().isEmpty());
    }

    void saveWarnsOfABitmapButtonWithoutAPicture() {
        QTemporaryDir folder;
        GuiFixture fixture;
        drawSelected(fixture, 11, {20, 20}, {20, 20});
        fixture.dialogs.saveNames.enqueue(folder.filePath(QStringLiteral("form")));
        fixture.main().actions().fileSave->trigger();
        QCOMPARE(statusText(fixture), QStringLiteral("Warning: bmpbutton1 has no picture, and Liberty BASIC stops at "
                                                     "its empty bitmap name: choose one with BMP Btn Pic."));
    }

    // Off, the program leaves the colours as comments and the preview shows
    // Liberty BASIC's own; on, both apply them.
    void coloursOptionDecidesWhatTheProgramAndThePreviewShow() {
        GuiFixture fixture;
        fixture.arrange([](zrn::Design& design) {
            zrn::setBackgroundColor(design, std::nullopt, 0x00FFFF);
            design.controls.push_back({ControlKind::GraphicBox, 1, 300, 300, 1500, 900, "", 0x0000FF, zrn::kBlack});
        });
        fixture.main().actions().viewCode->setChecked(true);
        CodeDock& code = fixture.main().codeDock();
        const auto preview = [&fixture] {
            fixture.main().actions().formatPreview->trigger();
            auto* shown = fixture.main().findChild<WindowPreview*>(QStringLiteral("WindowPreview"));
            const QColor window = shown->client()->palette().color(QPalette::Window);
            const QColor graphic =
                shown->client()->findChild<QWidget*>(QStringLiteral("graphicbox1"))->palette().color(QPalette::Window);
            // Closing deletes it later; the next look must find a new one.
            const QPointer<WindowPreview> closing = shown;
            shown->close();
            const bool gone = QTest::qWaitFor([&closing] { return closing.isNull(); });
            QTest::qVerify(gone, "gone", "the closed preview is deleted", __FILE__, __LINE__);
            return std::pair(window, graphic);
        };
        code.refresh();
        QVERIFY(code.view()->toPlainText().contains(QStringLiteral("\n'BackgroundColor$ = \"Yellow\"\n")));
        QCOMPARE(preview(), std::pair(toQColor(zrn::kButtonFace), QColor(Qt::red)));

        fixture.main().actions().formatOptions->trigger();
        auto* options = fixture.main().findChild<OptionsDialog*>();
        QVERIFY(options && !options->applyColoursBox()->isChecked());
        QTest::mouseClick(options->applyColoursBox(), Qt::LeftButton);
        QVERIFY(options->applyColoursBox()->isChecked());
        options->close();
        QVERIFY(ProgramSettings::storedApplyColours());
        code.refresh();
        QVERIFY(code.view()->toPlainText().contains(QStringLiteral("\nBackgroundColor$ = \"Yellow\"\n")));
        QCOMPARE(preview(), std::pair(QColor(Qt::yellow), QColor(Qt::red)));
    }

    // The chosen size and style reach the program, and the canvas and the
    // preview draw the controls in that font.
    void fontKeepsItsSizeAndStyle() {
        GuiFixture fixture;
        drawControl(fixture, 5, {20, 20}, {100, 45});
        Mouse::click(&fixture.canvas(), {300, 200});
        fixture.dialogs.fonts.enqueue(QStringLiteral("Courier_New 14 italic bold"));
        fixture.main().findChild<QPushButton*>(QStringLiteral("fontP"))->click();
        QCOMPARE(fixture.document().design().fontName, std::string("Courier_New 14 italic bold"));
        QVERIFY(zrn::generateCode(fixture.document().design(), "D")
                    .program.find("\r\n#main \"font Courier_New 14 italic bold\"\r\n") != std::string::npos);
        const auto isDesigned = [](const QFont& font) {
            return font.family() == QFont(QStringLiteral("Courier New")).family() && font.pointSize() == 14 &&
                   font.italic() && font.bold();
        };
        QVERIFY(isDesigned(fixture.canvas().widgetFor(kButton1)->font()));
        fixture.main().actions().formatPreview->trigger();
        auto* preview = fixture.main().findChild<WindowPreview*>(QStringLiteral("WindowPreview"));
        QVERIFY(isDesigned(preview->client()->findChild<QWidget*>(QStringLiteral("button1"))->font()));
        preview->close();

        // A face this design file cannot hold is refused.
        fixture.dialogs.fonts.enqueue(QStringLiteral("\u5B8B\u4F53 12"));
        fixture.main().findChild<QPushButton*>(QStringLiteral("fontP"))->click();
        QCOMPARE(fixture.document().design().fontName, std::string("Courier_New 14 italic bold"));
        QVERIFY(statusText(fixture).startsWith(QStringLiteral("The font \"\u5B8B\u4F53 12\" is not taken: ")));
    }

    // After Enter the keys undo and redo the design's steps from inside the
    // field; before it they undo the field's own typing.
    void undoKeysInAFieldReachTheDesignOnceCommitted() {
        GuiFixture fixture;
        drawSelected(fixture, 5, {20, 20}, {100, 45});
        const int steps = fixture.document().undoStack().count();
        QLineEdit* left = panelBox(fixture, "leftP");
        typeIntoField(fixture, "leftP", QStringLiteral("40"));
        QCOMPARE(fixture.document().control(kButton1)->left, 600.0f);
        QCOMPARE(QApplication::focusWidget(), left);
        pressKey(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(fixture.document().control(kButton1)->left, 300.0f);
        QCOMPARE(left->text(), QStringLiteral("20"));
        pressKey(Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(fixture.document().control(kButton1)->left, 600.0f);

        typeText(left, QStringLiteral("5"));
        pressKey(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(left->text(), QStringLiteral("40"));  // the field's own typing
        QCOMPARE(fixture.document().control(kButton1)->left, 600.0f);
        QCOMPARE(fixture.document().undoStack().count(), steps + 1);
    }

    void typingThatChangesNothingIsNoStep() {
        GuiFixture fixture;
        drawSelected(fixture, 5, {20, 20}, {100, 45});
        fixture.document().markSaved();
        const int steps = fixture.document().undoStack().count();
        QLineEdit* caption = panelBox(fixture, "captionP");
        caption->setFocus(Qt::OtherFocusReason);
        caption->end(false);
        typeText(caption, QStringLiteral("x"));
        QVERIFY(fixture.document().isModified());
        pressKey(Qt::Key_Backspace);
        QCOMPARE(fixture.document().undoStack().count(), steps);
        QVERIFY(!fixture.document().isModified());

        typeText(caption, QStringLiteral("y"));
        pressKey(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(fixture.document().control(kButton1)->text, std::string("Button1"));
        QCOMPARE(caption->text(), QStringLiteral("Button1"));
        QVERIFY(!fixture.document().isModified());
        QCOMPARE(fixture.document().undoStack().count(), steps + 1);  // redo stays possible
        pressKey(Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(fixture.document().control(kButton1)->text, std::string("Button1y"));
    }

    void saveTakesTheNameWithOrWithoutAnExtension_data() {
        QTest::addColumn<QString>("typed");
        QTest::newRow("design") << "t1.zrn";
        QTest::newRow("program") << "t1.bas";
        QTest::newRow("bare") << "t1";
        QTest::newRow("capitals") << "t1.ZRN";
    }

    void saveTakesTheNameWithOrWithoutAnExtension() {
        QFETCH(QString, typed);
        QTemporaryDir folder;
        GuiFixture fixture;
        drawControl(fixture, 5, {20, 20}, {100, 45});
        fixture.dialogs.saveNames.enqueue(folder.filePath(typed));
        fixture.main().actions().fileSave->trigger();
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files, QDir::Name), (QStringList{"t1.bas", "t1.zrn"}));
        QCOMPARE(fixture.main().windowHandle()->title(), QStringLiteral("LB Brolan v1.0 - t1.zrn"));
    }
};

ZRN_GUI_TEST_MAIN(SavedAsShownTest)
#include "SavedAsShownTest.moc"
