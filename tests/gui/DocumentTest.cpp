#include <QSignalSpy>
#include <QTest>

#include "GuiTestMain.h"
#include "codegen/GenerateCode.h"
#include "document/DesignDocument.h"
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
            [](zrn::Design& d) { return zrn::createControl(d, ControlKind::Button, {150, 150, 1350, 600, false}, false).has_value(); },
            [](zrn::Design& d) { return zrn::createControl(d, ControlKind::ListBox, {150, 900, 0, 0, true}, true).has_value(); },
            [button](zrn::Design& d) { return zrn::moveControl(d, button, {150, 150}, 333, 45, true); },
            [button](zrn::Design& d) { return zrn::resizeControl(d, button, 4, {300, 200, 1200, 450}, 0, 150); },
            [button](zrn::Design& d) { return zrn::setCaption(d, button, "Say \"hi\""); },
            [](zrn::Design& d) { return zrn::setCaption(d, std::nullopt, "Order form"); },
            [](zrn::Design& d) { zrn::setForegroundColor(d, 0xFF); return true; },
            [box](zrn::Design& d) { return zrn::setBackgroundColor(d, box, 0xFFFF); },
            [](zrn::Design& d) { zrn::setWindowType(d, "dialog_modal"); return true; },
            [](zrn::Design& d) { zrn::setFontName(d, "Courier New"); return true; },
            [](zrn::Design& d) { zrn::setCanvasSize(d, 9000, 6000); return true; },
            [](zrn::Design& d) { zrn::storeMenuBar(d, {"&File", "....&Open", "....E&xit"}); return true; },
            [](zrn::Design& d) { zrn::storePopupMenu(d, {"Cut", "Copy"}); return true; },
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
        QVERIFY(!document.edit(QStringLiteral("none"), [](zrn::Design&) { return true; }, DesignChange::all()));
        QVERIFY(!document.edit(QStringLiteral("refused"), [](zrn::Design& d) {
            d.caption = "changed";
            return false;
        }, DesignChange::all()));
        QCOMPARE(document.undoStack().count(), 0);
        QVERIFY(!document.isModified());
    }

    void undoSelectsTheControlItBroughtBack() {
        DesignDocument document;
        const zrn::ControlId button{ControlKind::Button, 1};
        document.edit(QStringLiteral("draw"), [](zrn::Design& d) {
            return zrn::createControl(d, ControlKind::Button, {0, 0, 0, 0, true}, false).has_value();
        }, DesignChange::ofControl(button), button);
        document.select(button);
        document.edit(QStringLiteral("delete"), [button](zrn::Design& d) {
            return zrn::deleteControl(d, button, zrn::DeleteWay::Command);
        }, DesignChange::ofControl(button), button);
        QVERIFY(!document.selection());
        QVERIFY(document.panelShowsWindow());
        document.undoStack().undo();
        QCOMPARE(document.selection(), std::optional(button));
        QVERIFY(!document.panelShowsWindow());
        document.undoStack().undo();  // the drawing goes: nothing is selected
        QVERIFY(!document.selection());
    }
};

ZRN_GUI_TEST_MAIN(DocumentTest)
#include "DocumentTest.moc"
