#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>

#include "GuiFixture.h"
#include "GuiTestMain.h"
#include "PipeFeeder.h"
#include "canvas/DesignerSubWindow.h"
#include "canvas/SelectionHandles.h"
#include "canvas/DesignCanvas.h"
#include "model/Colors.h"
#include "panel/PropertyPanel.h"
#include "panel/Toolbox.h"

using zrn::ControlKind;

namespace {

template <typename T>
T* field(GuiFixture& fixture, const char* name) {
    return fixture.main().findChild<T*>(QLatin1String(name));
}

QLineEdit* line(GuiFixture& fixture, const char* name) { return field<QLineEdit>(fixture, name); }
QComboBox* list(GuiFixture& fixture, const char* name) { return field<QComboBox>(fixture, name); }

void pick(QComboBox* box, const QString& text) {
    const int index = box->findText(text);
    QVERIFY(index >= 0);
    box->setCurrentIndex(index);
    emit box->textActivated(text);
}

QString writeBitmap(const QTemporaryDir& folder, const QString& name, QSize size, int dotsPerMeter) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::red);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    const QString path = folder.filePath(name);
    image.save(path, "BMP");
    return path;
}

}  // namespace

class PanelTest : public QObject {
    Q_OBJECT
private slots:
    void fieldsFollowTheKind() {
        GuiFixture fixture;
        drawSelected(fixture, 9, {10, 10}, {60, 60});
        drawSelected(fixture, 2, {100, 10}, {160, 30});
        QVERIFY(!list(fixture, "bgP")->isEnabled());
        QVERIFY(list(fixture, "bgP")->currentText().isEmpty());
        QVERIFY(line(fixture, "captionP")->isEnabled());
        QCOMPARE(line(fixture, "captionP")->text(), QStringLiteral("StaticText1"));

        drawSelected(fixture, 8, {10, 100}, {60, 100});
        QVERIFY(list(fixture, "bgP")->isEnabled());
        QCOMPARE(list(fixture, "bgP")->currentText(), QStringLiteral("White"));
        QVERIFY(!line(fixture, "captionP")->isEnabled());
        for (const char* name : {"winTypeP", "fgP"}) {
            QVERIFY(!list(fixture, name)->isEnabled());
            QVERIFY(list(fixture, name)->currentText().isEmpty());
        }
        QVERIFY(!field<QPushButton>(fixture, "fontP")->isEnabled());
        QVERIFY(!field<QPushButton>(fixture, "BmpP")->isEnabled());

        drawSelected(fixture, 11, {200, 100}, {200, 100});
        QVERIFY(field<QPushButton>(fixture, "BmpP")->isEnabled());
        QVERIFY(!list(fixture, "bgP")->isEnabled());
    }

    void topLeavesOutTheMenuStrip() {
        GuiFixture fixture;
        const ControlId box = drawSelected(fixture, 9, {10, 10}, {60, 60});
        fixture.arrange([box](zrn::Design& design) { design.findControl(box.kind, box.index)->top = 500; });
        Mouse::click(fixture.canvas().widgetFor(box));
        QCOMPARE(line(fixture, "topP")->text(), QStringLiteral("33"));
        fixture.arrange([](zrn::Design& design) { design.menu(0, 0) = "File"; });
        Mouse::click(fixture.canvas().widgetFor(box));
        QCOMPARE(line(fixture, "topP")->text(), QStringLiteral("10"));
    }

    void textEditsGoStraightIntoTheDesign() {
        GuiFixture fixture;
        const ControlId button = drawSelected(fixture, 5, {10, 10}, {90, 40});
        QLineEdit* caption = line(fixture, "captionP");
        caption->selectAll();
        typeText(caption, QStringLiteral("OK"));
        QCOMPARE(fixture.document().control(button)->text, std::string("OK"));
        QCOMPARE(qobject_cast<QPushButton*>(fixture.canvas().widgetFor(button))->text(), QStringLiteral("OK"));

        Mouse::click(&fixture.canvas(), {300, 200});
        caption->selectAll();
        typeText(caption, QStringLiteral("Order form"));
        QCOMPARE(fixture.document().design().caption, std::string("Order form"));
        QCOMPARE(fixture.canvas().frame()->windowTitle(), QStringLiteral("Order form"));
    }

    void windowColoursTypeAndFont() {
        GuiFixture fixture;
        const ControlId text = drawSelected(fixture, 2, {10, 10}, {90, 30});
        const ControlId button = drawSelected(fixture, 5, {10, 50}, {90, 80});
        Mouse::click(&fixture.canvas(), {300, 200});
        pick(list(fixture, "bgP"), QStringLiteral("Darkblue"));
        const zrn::Design& design = fixture.document().design();
        QCOMPARE(design.backColor, 0x800000);
        QCOMPARE(fixture.document().control(text)->backColor, 0x800000);
        QCOMPARE(fixture.document().control(button)->backColor, zrn::kButtonFace);
        pick(list(fixture, "fgP"), QStringLiteral("Yellow"));
        QCOMPARE(design.foregroundColor, 0x00FFFF);
        QCOMPARE(fixture.document().control(text)->foreColor, 0x00FFFF);
        pick(list(fixture, "winTypeP"), QStringLiteral("dialog_modal"));
        QCOMPARE(design.winType, std::string("dialog_modal"));

        fixture.dialogs.fonts.enqueue(std::nullopt);
        field<QPushButton>(fixture, "fontP")->click();
        QCOMPARE(design.fontName, std::string("MS Sans Serif"));
        fixture.dialogs.fonts.enqueue(QStringLiteral("Courier New"));
        field<QPushButton>(fixture, "fontP")->click();
        QCOMPARE(design.fontName, std::string("Courier New"));
        QCOMPARE(field<QPushButton>(fixture, "fontP")->font().family(), QStringLiteral("Courier New"));
        QCOMPARE(fixture.dialogs.shown.last().text, QStringLiteral("MS Sans Serif"));
    }

    void sharedAndOwnBackgrounds() {
        GuiFixture fixture;
        const ControlId list1 = drawSelected(fixture, 9, {10, 10}, {60, 60});
        const ControlId list2 = drawSelected(fixture, 9, {70, 10}, {120, 60});
        const ControlId box1 = drawSelected(fixture, 1, {10, 100}, {60, 150});
        const ControlId box2 = drawSelected(fixture, 1, {70, 100}, {120, 150});
        Mouse::click(fixture.canvas().widgetFor(list1));
        pick(list(fixture, "bgP"), QStringLiteral("Cyan"));
        QCOMPARE(fixture.document().design().listboxColor, 0xFFFF00);
        QCOMPARE(fixture.document().control(list2)->backColor, 0xFFFF00);
        Mouse::click(fixture.canvas().widgetFor(box1));
        pick(list(fixture, "bgP"), QStringLiteral("Red"));
        QCOMPARE(fixture.document().control(box1)->backColor, 0x0000FF);
        QCOMPARE(fixture.document().control(box2)->backColor, zrn::kButtonFace);

        fixture.arrange(
            [box2](zrn::Design& design) { design.findControl(box2.kind, box2.index)->backColor = 0x404040; });
        Mouse::click(fixture.canvas().widgetFor(box2));
        QVERIFY(list(fixture, "bgP")->currentText().isEmpty());
    }

    // The canvas paints each control's background as the design has it,
    // checkboxes and radio buttons included (they take the window's).
    void canvasPaintsTheDesignsBackgrounds() {
        GuiFixture fixture;
        drawSelected(fixture, 6, {10, 10}, {150, 40});
        drawSelected(fixture, 7, {10, 50}, {150, 80});
        drawSelected(fixture, 4, {10, 90}, {150, 170});
        Mouse::click(&fixture.canvas(), {300, 200});
        pick(list(fixture, "bgP"), QStringLiteral("Darkblue"));
        const ControlId listBox = drawSelected(fixture, 9, {200, 10}, {300, 100});
        Mouse::click(fixture.canvas().widgetFor(listBox));
        pick(list(fixture, "bgP"), QStringLiteral("Cyan"));
        QCoreApplication::processEvents();
        const QImage shown = fixture.canvas().grab().toImage();
        const struct {
            QPoint at;
            QColor color;
        } samples[] = {{{145, 25}, QColor(0, 0, 128)},
                       {{145, 65}, QColor(0, 0, 128)},
                       {{140, 94}, QColor(0, 0, 128)},
                       {{230, 90}, QColor(0, 255, 255)}};
        for (const auto& sample : samples)
            QVERIFY2(shown.pixelColor(sample.at) == sample.color,
                     qPrintable(QStringLiteral("%1 at %2,%3")
                                    .arg(shown.pixelColor(sample.at).name())
                                    .arg(sample.at.x())
                                    .arg(sample.at.y())));
    }

    void canvasSizeIsShownWhateverIsSelected() {
        GuiFixture fixture;
        drawSelected(fixture, 5, {10, 10}, {90, 40});
        fixture.canvas().frame()->resize(500, 283);
        QCOMPARE(line(fixture, "widthP")->text(), QStringLiteral("500"));
        QCOMPARE(fixture.document().design().width, 7500.0f);
        fixture.canvas().frame()->setGeometry(10, 0, 480, 283);  // a drag at the left border
        QCOMPARE(fixture.canvas().frame()->geometry(), QRect(0, 0, 500, 283));
        QCOMPARE(fixture.document().design().width, 7500.0f);
    }

    // The panel takes the strip's height: the fields scroll only when the
    // window is too low to show them, and a field Tab reaches comes into sight.
    void scrollBarMovesTheFieldsOnlyWhenTheyDoNotFit() {
        GuiFixture fixture;
        auto* scroll = field<QScrollBar>(fixture, "VScroll1");
        fixture.main().resize(fixture.main().width(), 900);
        QTRY_VERIFY(!scroll->isVisible());
        QCOMPARE(scroll->maximum(), 0);
        QVERIFY(fixture.main().panel().height() >= fixture.main().panel().sizeHint().height());

        fixture.main().resize(fixture.main().width(), 400);
        QTRY_VERIFY(scroll->isVisible());
        QVERIFY(scroll->maximum() > 0);
        scroll->setValue(1500);
        QCOMPARE(line(fixture, "cntrlName")->parentWidget()->y(), -100);
        auto* font = field<QPushButton>(fixture, "fontP");
        font->setFocus(Qt::TabFocusReason);
        const QWidget* viewport = font->parentWidget()->parentWidget();
        QVERIFY(viewport->rect().contains(font->geometry().translated(font->parentWidget()->pos())));
    }

    void charactersTheFilesCannotHoldAreRefusedWhereTyped() {
        GuiFixture fixture;
        QStatusBar* status = fixture.main().statusBar();
        QLineEdit* caption = line(fixture, "captionP");
        caption->selectAll();
        typeText(caption, QStringLiteral("A\u4E2D/\"é"));
        QCOMPARE(fixture.document().design().caption, std::string("A/\"é"));
        QVERIFY(status->currentMessage().contains(QStringLiteral("\u4E2D")));

        const ControlId box = drawSelected(fixture, 3, {10, 10}, {100, 30});
        auto* boxWidget = qobject_cast<QLineEdit*>(fixture.canvas().widgetFor(box));
        boxWidget->selectAll();
        typeText(boxWidget, QStringLiteral("x\u20AC\u0416"));  // the euro sign is in the code page
        QCOMPARE(fixture.document().control(box)->text, std::string("x\u20AC"));
        QCOMPARE(boxWidget->text(), QStringLiteral("x\u20AC"));

        const ControlId editor = drawSelected(fixture, 10, {10, 60}, {150, 150});
        auto* editorWidget = qobject_cast<QPlainTextEdit*>(fixture.canvas().widgetFor(editor));
        status->clearMessage();
        editorWidget->moveCursor(QTextCursor::End);
        editorWidget->insertPlainText(QStringLiteral("ab\U0001F600cd"));  // a paste, say
        QCOMPARE(editorWidget->toPlainText(), QStringLiteral("TextEditor1abcd"));
        QCOMPARE(editorWidget->textCursor().position(), 15);
        QCOMPARE(fixture.document().control(editor)->text, std::string("TextEditor1abcd"));
        QVERIFY(status->currentMessage().contains(QStringLiteral("\U0001F600")));
    }

    void controlCharactersAreRefusedWhereTypedOrPasted() {
        GuiFixture fixture;
        QStatusBar* status = fixture.main().statusBar();
        const QString refused = QStringLiteral("A control character (U+%1) cannot be used in a text.");
        QLineEdit* caption = line(fixture, "captionP");
        caption->setFocus();
        caption->selectAll();
        typeText(caption, QStringLiteral("Evil"));
        QApplication::clipboard()->setText(QStringLiteral("\rbutton/2/0/0/10/10/X/"));
        QTest::keyClick(caption, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(fixture.document().design().caption, std::string("Evil"));
        QCOMPARE(status->currentMessage(), refused.arg(QStringLiteral("000D")));

        const ControlId editor = drawSelected(fixture, 10, {10, 60}, {150, 150});
        auto* editorWidget = qobject_cast<QPlainTextEdit*>(fixture.canvas().widgetFor(editor));
        editorWidget->setFocus();
        editorWidget->moveCursor(QTextCursor::End);
        status->clearMessage();
        QTest::keyClick(editorWidget, Qt::Key_Return);
        QTest::keyClick(editorWidget, Qt::Key_X);
        QCOMPARE(editorWidget->toPlainText(), QStringLiteral("TextEditor1x"));
        QCOMPARE(fixture.document().control(editor)->text, std::string("TextEditor1x"));
        QCOMPARE(status->currentMessage(), refused.arg(QStringLiteral("000A")));
    }

    void bitmapButtonTakesThePicturesSize() {
        QTemporaryDir folder;
        const QString at96 = writeBitmap(folder, QStringLiteral("a.bmp"), {96, 48}, 3780);
        GuiFixture fixture;
        const ControlId bmp = drawSelected(fixture, 11, {10, 10}, {10, 10});
        fixture.dialogs.openNames.enqueue(at96);
        field<QPushButton>(fixture, "BmpP")->click();
        const zrn::PlacedControl* control = fixture.document().control(bmp);
        QCOMPARE(fixture.document().design().bmpButtonPictures[1], at96.toStdString());
        QVERIFY(control->text.empty());
        // 96 x 48 pixels at 96 dpi: 2540 x 1270 HIMETRIC, less 42 per cent.
        QVERIFY(qAbs(control->width - 1473.2f) < 0.5f);
        QVERIFY(qAbs(control->height - 736.6f) < 0.5f);
        // The handles follow the button to its new size.
        QCOMPARE(fixture.canvas().handles().position(4).y,
                 zrn::handlePosition(4, {control->left, control->top, control->width, control->height}).y);
        QCOMPARE(fixture.dialogs.shown.last().text, QStringLiteral("BMP Pictures (*.bmp)"));

        // A button that shows a picture is offered no other.
        const int shown = fixture.dialogs.shown.size();
        field<QPushButton>(fixture, "BmpP")->click();
        QCOMPARE(fixture.dialogs.shown.size(), shown);
    }

    void bitmapResolutionCounts() {
        QTemporaryDir folder;
        const QString at192 = writeBitmap(folder, QStringLiteral("b.bmp"), {96, 48}, 7559);
        GuiFixture fixture;
        const ControlId bmp = drawSelected(fixture, 11, {10, 10}, {10, 10});
        fixture.dialogs.openNames.enqueue(at192);
        field<QPushButton>(fixture, "BmpP")->click();
        QVERIFY(qAbs(fixture.document().control(bmp)->width - 736.6f) < 0.5f);
    }

    // A pipe chosen (or named in a design file) as a picture is never
    // opened: loading it would wait for ever.
    void aPipeForAPictureIsNotWaitedFor() {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("pipe.bmp"));
        PipeFeeder pipe(QFile::encodeName(path).toStdString(), "BM not a picture");
        QVERIFY(pipe.made());
        GuiFixture fixture;
        const ControlId bmp = drawSelected(fixture, 11, {10, 10}, {10, 10});
        fixture.dialogs.openNames.enqueue(path);
        field<QPushButton>(fixture, "BmpP")->click();
        QCOMPARE(fixture.document().design().bmpButtonPictures[1], path.toStdString());
        QVERIFY(qobject_cast<QPushButton*>(fixture.canvas().widgetFor(bmp))->icon().isNull());
        QCOMPARE(pipe.readers(), 0);
    }

    void bitmapFailuresSaySo() {
        QTemporaryDir folder;
        GuiFixture fixture;
        const ControlId bmp = drawSelected(fixture, 11, {10, 10}, {10, 10});
        fixture.dialogs.openNames.enqueue(folder.filePath(QStringLiteral("gone.bmp")));
        field<QPushButton>(fixture, "BmpP")->click();
        auto last = fixture.dialogs.shown.last();
        QCOMPARE(last.text, QStringLiteral("File does not exist!"));
        QCOMPARE(last.title, QStringLiteral(" Attention!"));
        QCOMPARE(last.icon, Dialogs::Icon::Critical);
        QCOMPARE(fixture.document().control(bmp)->text, std::string("BMPButton1"));

        QFile notABitmap(folder.filePath(QStringLiteral("text.bmp")));
        QVERIFY(notABitmap.open(QIODevice::WriteOnly));
        notABitmap.write("not a picture");
        notABitmap.close();
        fixture.dialogs.openNames.enqueue(notABitmap.fileName());
        field<QPushButton>(fixture, "BmpP")->click();
        last = fixture.dialogs.shown.last();
        QCOMPARE(last.text,
                 QStringLiteral("Fatal error of unspecified nature has occured.\nPlease contact program author."));
        QCOMPARE(last.title, QStringLiteral(" Attention!"));
        // Saved as a bitmap button with that path, so shown as one.
        QVERIFY(fixture.document().control(bmp)->text.empty());
        QCOMPARE(fixture.document().design().bmpButtonPictures[1], notABitmap.fileName().toStdString());
        QVERIFY(qobject_cast<QPushButton*>(fixture.canvas().widgetFor(bmp))->text().isEmpty());

        // Index 50 and up has its entry like any other.
        fixture.arrange([](zrn::Design& design) {
            for (int i = 2; i <= 50; ++i)
                design.controls.push_back(
                    {ControlKind::BmpButton, i, 0, 0, 1150, 400, "BMPButton" + std::to_string(i)});
        });
        fixture.document().select(ControlId{ControlKind::BmpButton, 50});
        const QString picture = writeBitmap(folder, QStringLiteral("c.bmp"), {8, 8}, 3780);
        fixture.dialogs.openNames.enqueue(picture);
        field<QPushButton>(fixture, "BmpP")->click();
        QCOMPARE(fixture.dialogs.shown.last().kind, QStringLiteral("open"));
        QVERIFY(fixture.document().control({ControlKind::BmpButton, 50})->text.empty());
        QCOMPARE(fixture.document().design().bitmapFor(50), picture.toStdString());
    }
};

ZRN_GUI_TEST_MAIN(PanelTest)
#include "PanelTest.moc"
