#include <QSignalSpy>
#include <QTest>

#include "GuiTestMain.h"
#include "codegen/GenerateCode.h"
#include "designfile/ControlClipboard.h"
#include "document/ControlEdits.h"
#include "document/DesignDocument.h"
#include "document/SelectionEdits.h"
#include "document/WindowEdits.h"
#include "model/DesignEdits.h"

using zrn::ControlKind;

namespace {

std::string savedBytes(const zrn::Design& design) {
    const auto output = zrn::generateCode(design, "date");
    return output.program + output.designText;
}

}  // namespace

// The document's history without any window: every kind of edit, undone
// and redone as a whole.
class DocumentTest : public QObject {
    Q_OBJECT
private slots:
    void everyKindOfEditRoundTrips() {
        DesignDocument document;
        const zrn::ControlId button{ControlKind::Button, 1};
        const zrn::ControlId box{ControlKind::ListBox, 1};
        using Edit = std::function<bool(zrn::Design&)>;
        const std::vector<Edit> edits{
            [](zrn::Design& d) {
                return zrn::createControl(d, ControlKind::Button, {150, 150, 1350, 600, false}, false).has_value();
            },
            [](zrn::Design& d) {
                return zrn::createControl(d, ControlKind::ListBox, {150, 900, 0, 0, true}, true).has_value();
            },
            [button](zrn::Design& d) {
                return zrn::moveControl(d, button, {150, 150}, 333, 45, true);
            },
            [button](zrn::Design& d) {
                return zrn::resizeControl(d, button, 4, {300, 200, 1200, 450}, 0, 150);
            },
            [button](zrn::Design& d) { return zrn::setCaption(d, button, "Say \"hi\""); },
            [](zrn::Design& d) { return zrn::setCaption(d, std::nullopt, "Order form"); },
            [](zrn::Design& d) {
                zrn::setForegroundColor(d, 0xFF);
                return true;
            },
            [box](zrn::Design& d) { return zrn::setBackgroundColor(d, box, 0xFFFF); },
            [](zrn::Design& d) {
                zrn::setWindowType(d, "dialog_modal");
                return true;
            },
            [](zrn::Design& d) {
                zrn::setFontName(d, "Courier New");
                return true;
            },
            [](zrn::Design& d) {
                zrn::setCanvasSize(d, 9000, 6000);
                return true;
            },
            [](zrn::Design& d) {
                zrn::storeMenuBar(d, {"&File", "....&Open", "....E&xit"});
                return true;
            },
            [](zrn::Design& d) {
                zrn::storePopupMenu(d, {"Cut", "Copy"});
                return true;
            },
            [box](zrn::Design& d) { return zrn::deleteControl(d, box, zrn::DeleteWay::Command); },
        };
        const zrn::Design start = document.design();
        std::vector<std::string> bytes{savedBytes(start)};
        for (const auto& edit : edits) {
            QVERIFY(document.edit(QStringLiteral("step"), edit, DesignChange::all()));
            bytes.push_back(savedBytes(document.design()));
        }
        const zrn::Design end = document.design();
        QCOMPARE(document.undoStack().count(), int(edits.size()));

        QSignalSpy changes(&document, &DesignDocument::changed);
        for (size_t i = edits.size(); i-- > 0;) {
            document.undoStack().undo();
            QVERIFY(savedBytes(document.design()) == bytes[i]);
        }
        QVERIFY(document.design() == start);
        QVERIFY(!document.isModified());
        QCOMPARE(changes.size(), int(edits.size()));
        for (size_t i = 1; i <= edits.size(); ++i) {
            document.undoStack().redo();
            QVERIFY(savedBytes(document.design()) == bytes[i]);
        }
        QVERIFY(document.design() == end);
    }

    void editsThatChangeNothingAreNoSteps() {
        DesignDocument document;
        QVERIFY(!document.edit(
            QStringLiteral("none"), [](zrn::Design&) { return true; }, DesignChange::all()));
        QVERIFY(!document.edit(
            QStringLiteral("refused"),
            [](zrn::Design& d) {
                d.caption = "changed";
                return false;
            },
            DesignChange::all()));
        QCOMPARE(document.undoStack().count(), 0);
        QVERIFY(!document.isModified());
    }

    void undoSelectsTheControlItBroughtBack() {
        DesignDocument document;
        const zrn::ControlId button{ControlKind::Button, 1};
        document.edit(
            QStringLiteral("draw"),
            [](zrn::Design& d) {
                return zrn::createControl(d, ControlKind::Button, {0, 0, 0, 0, true}, false).has_value();
            },
            DesignChange::ofControl(button), button);
        document.select(button);
        document.edit(
            QStringLiteral("delete"),
            [button](zrn::Design& d) { return zrn::deleteControl(d, button, zrn::DeleteWay::Command); },
            DesignChange::ofControl(button), button);
        QVERIFY(!document.selection());
        QVERIFY(document.panelShowsWindow());
        document.undoStack().undo();
        QCOMPARE(document.selection(), std::optional(button));
        QVERIFY(!document.panelShowsWindow());
        document.undoStack().undo();  // the drawing goes: nothing is selected
        QVERIFY(!document.selection());
    }

    // Each step the views make, in the words the Undo and Redo commands
    // show; the keys of one field typed in a row join one step.
    void everyStepIsNamedAsTheUserSeesIt() {
        DesignDocument document;
        const zrn::ControlId button{ControlKind::Button, 1};
        const zrn::ControlId textBox{ControlKind::TextBox, 1};
        const zrn::ControlId picture{ControlKind::BmpButton, 1};
        const auto copied = [&document](zrn::ControlId id) {
            return zrn::readControlLines(zrn::controlLinesText(document.design(), {id})).controls;
        };
        using W = WindowEdits::Menu;
        using Source = SelectionEdits::PasteSource;
        struct Step {
            std::function<bool()> make;
            const char* text;
            bool joinsTheLast = false;
        };
        const std::vector<Step> steps{
            {[&] {
                 return ControlEdits::draw(document, ControlKind::Button, {150, 150, 1350, 600, false}) == button;
             },
             "Draw Button1"},
            {[&] {
                 return ControlEdits::draw(document, ControlKind::TextBox, {150, 900, 0, 0, true}) == textBox;
             },
             "Draw TextBox1"},
            {[&] { return ControlEdits::typeIn(document, textBox, "a"); }, "Type in TextBox1"},
            {[&] { return ControlEdits::typeIn(document, textBox, "ab"); }, "Type in TextBox1", true},
            {[&] { return ControlEdits::rename(document, button, "okButton"); }, "Rename Button1"},
            {[&] { return ControlEdits::moveToTabPlace(document, textBox, 0); }, "Set Tab Order of TextBox1"},
            {[&] { return SelectionEdits::setCaption(document, {button}, "OK"); }, "Edit Text of Button1"},
            {[&] {
                 const zrn::TwipsRect start = zrn::rectOf(*document.control(button));
                 return SelectionEdits::resizeByHandle(document, button, 4, start, 0, 150);
             },
             "Resize Button1"},
            {[&] {
                 return SelectionEdits::moveSelected(document, {button, textBox}, button, 120, 0, false);
             },
             "Move 2 Controls"},
            {[&] { return SelectionEdits::setGeometryField(document, {button}, zrn::GeometryField::Left, 600); },
             "Change Left of Button1"},
            {[&] { return SelectionEdits::resizeSelected(document, 15, 0); }, "Resize 2 Controls"},
            {[&] {
                 return SelectionEdits::arrangeSelected(document, zrn::Arrangement::AlignTops, {0, 0, 9000, 6000});
             },
             "Align 2 Controls"},
            {[&] { return SelectionEdits::setBackgroundColor(document, 0xFFFF); }, "Change Background Color"},
            {[&] { return SelectionEdits::paste(document, copied(button), {}, Source::Duplicate).size() == 1; },
             "Duplicate Button2"},
            {[&] {
                 const zrn::TwipsPoint at{3000, 3000};
                 return SelectionEdits::paste(document, copied(button), at, Source::Clipboard).size() == 1;
             },
             "Paste Button3"},
            {[&] { return SelectionEdits::bringToFront(document); }, "Bring to Front"},
            {[&] { return SelectionEdits::sendToBack(document); }, "Send to Back"},
            {[&] { return SelectionEdits::cutSelected(document); }, "Cut 2 Controls"},
            {[&] {
                 return ControlEdits::draw(document, ControlKind::BmpButton, {150, 150, 0, 0, true}) == picture;
             },
             "Draw BMPButton1"},
            {[&] { return ControlEdits::setPicturePath(document, picture, 1, "/nowhere/logo.bmp"); },
             "Set Picture of BMPButton1"},
            {[&] {
                 return ControlEdits::setPicture(document, picture, 1, "/logo.bmp", zrn::TwipsPoint{600, 450});
             },
             "Set Picture of BMPButton1"},
            {[&] {
                 document.select(picture);
                 return SelectionEdits::deleteSelected(document, zrn::DeleteWay::Command);
             },
             "Delete BMPButton1"},
            {[&] { return WindowEdits::resize(document, 9000, 6000); }, "Resize Window"},
            {[&] { return WindowEdits::setCaption(document, "Order"); }, "Edit Text of Window"},
            {[&] { return WindowEdits::setCaption(document, "Order form"); }, "Edit Text of Window", true},
            {[&] { return WindowEdits::setHandle(document, "order"); }, "Change Window Handle"},
            {[&] { return WindowEdits::setType(document, "dialog_modal"); }, "Change Window Type"},
            {[&] { return WindowEdits::setFont(document, "Courier New"); }, "Change Font"},
            {[&] { return WindowEdits::setForegroundColor(document, 0xFF); }, "Change Foreground Color"},
            {[&] {
                 return WindowEdits::storeMenu(document, W::Bar, {"&File", "....E&xit"});
             },
             "Edit Menu Bar"},
            {[&] { return WindowEdits::deleteMenu(document, W::Bar); }, "Delete Menu Bar"},
            {[&] {
                 return WindowEdits::storeMenu(document, W::Popup, {"Cut", "Copy"});
             },
             "Edit Popup Menu"},
            {[&] { return WindowEdits::deleteMenu(document, W::Popup); }, "Delete Popup Menu"},
        };
        for (const auto& step : steps) {
            // The selection edits act on the two first controls, as the
            // panel shows them.
            if (document.control(button) && document.control(textBox)) document.selectMany({button, textBox}, button);
            const int before = document.undoStack().count();
            QVERIFY2(step.make(), step.text);
            QCOMPARE(document.undoStack().count(), step.joinsTheLast ? before : before + 1);
            QCOMPARE(document.undoStack().undoText(), QString::fromLatin1(step.text));
        }
    }
};

ZRN_GUI_TEST_MAIN(DocumentTest)
#include "DocumentTest.moc"
