#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QWindow>

#include "GuiFixture.h"
#include "GuiTestMain.h"
#include "TestData.h"
#include "app/MainActions.h"
#include "codegen/GenerateCode.h"
#include "preview/WindowPreview.h"

namespace {

using K = zrn::ControlKind;
using zrn::test::control;

WindowPreview* openPreview(GuiFixture& fixture) {
    fixture.main().actions().formatPreview->trigger();
    auto* preview = fixture.main().findChild<WindowPreview*>(QStringLiteral("WindowPreview"));
    if (preview && !QTest::qWaitForWindowExposed(preview)) qWarning("the preview was not shown");
    return preview;
}

template <typename Widget>
Widget* shown(WindowPreview* preview, const char* name) {
    return preview->client()->findChild<Widget*>(QLatin1String(name), Qt::FindDirectChildrenOnly);
}

QStringList itemTexts(const QMenu* menu) {
    QStringList texts;
    for (const QAction* action : menu->actions())
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return texts;
}

}  // namespace

class PreviewTest : public QObject {
    Q_OBJECT
private slots:
    void controlsAreTheirRealKindsAsTheProgramShowsThem() {
        QTemporaryDir folder;
        const QString picture = folder.filePath(QStringLiteral("smile.bmp"));
        QImage image(24, 16, QImage::Format_RGB32);
        image.fill(Qt::yellow);
        QVERIFY(image.save(picture));
        GuiFixture fixture;
        fixture.arrange([&picture](zrn::Design& design) {
            design = zrn::test::fullerDesign();
            design.caption = "Orders";
            design.backColor = 0x00FFFF;  // yellow
            design.fontName = "Courier New";
            design.bmpButtonPictures[1] = picture.toStdString();
            auto add = [&design](zrn::PlacedControl placed) { design.controls.push_back(std::move(placed)); };
            add(control(K::GraphicBox, 1, 3000, 950, 1500, 900));
            design.controls.back().backColor = 0x0000FF;  // red
            add(control(K::StaticText, 1, 3000, 2000, 1500, 300, "Name:"));
            add(control(K::TextBox, 1, 3000, 2400, 1500, 285, "TextBox1"));
            add(control(K::GroupBox, 1, 4800, 950, 1500, 1200, "Group"));
            add(control(K::CheckBox, 1, 4800, 2400, 1500, 300, "Check"));
            add(control(K::RadioButton, 1, 4800, 2800, 1500, 300, "Radio"));
            add(control(K::ComboBox, 1, 600, 2800, 1500, 315, "comboBox1"));
            add(control(K::ListBox, 2, 600, 3200, 1500, 600, "ListBox2"));
            add(control(K::TextEditor, 1, 2400, 3700, 1500, 600, ""));
            add(control(K::BmpButton, 1, 2400, 3200, 360, 240, "1"));
        });
        const zrn::Design before = fixture.document().design();
        fixture.main().settings.applyColours = true;
        WindowPreview* preview = openPreview(fixture);
        QVERIFY(preview);
        QCOMPARE(preview->windowTitle(), QStringLiteral("Orders"));
        QCOMPARE(preview->frameGeometry().width(), 490);  // WindowWidth, frame and all
        QCOMPARE(preview->client()->palette().color(QPalette::Window), QColor(Qt::yellow));
        QCOMPARE(preview->client()->font().family(), QFont(QStringLiteral("Courier New")).family());
        QVERIFY(preview->isModal());

        // Where the program puts it: the statement's pixels, below the menu bar.
        auto* button = shown<QPushButton>(preview, "button1");
        QVERIFY(button);
        QCOMPARE(button->text(), QStringLiteral("Button1"));
        QCOMPARE(button->geometry(), QRect(40, 40, 113, 33));
        QCOMPARE(shown<QFrame>(preview, "graphicbox1")->palette().color(QPalette::Window), QColor(Qt::red));
        QCOMPARE(shown<QLabel>(preview, "statictext1")->text(), QStringLiteral("Name:"));
        // The program gives a text box and a text editor no text.
        QCOMPARE(shown<QLineEdit>(preview, "textbox1")->text(), QString());
        QVERIFY(shown<QPlainTextEdit>(preview, "texteditor1")->toPlainText().isEmpty());
        QCOMPARE(shown<QGroupBox>(preview, "groupbox1")->title(), QStringLiteral("Group"));
        QCOMPARE(shown<QCheckBox>(preview, "checkbox1")->text(), QStringLiteral("Check"));
        QCOMPARE(shown<QRadioButton>(preview, "radiobutton1")->text(), QStringLiteral("Radio"));
        // "selectindex N" picks the Nth of "First Item" and "Second Item".
        auto* first = shown<QListWidget>(preview, "listbox1");
        auto* second = shown<QListWidget>(preview, "listbox2");
        QCOMPARE(first->count(), 2);
        QCOMPARE(first->item(0)->text(), QStringLiteral("First Item"));
        QCOMPARE(first->item(1)->text(), QStringLiteral("Second Item"));
        QCOMPARE(first->currentRow(), 0);
        QCOMPARE(second->currentRow(), 1);
        auto* combo = shown<QComboBox>(preview, "combobox1");
        QCOMPARE(combo->count(), 2);
        QCOMPARE(combo->currentText(), QStringLiteral("First Item"));
        auto* bitmap = shown<QPushButton>(preview, "bmpbutton1");
        QVERIFY(!bitmap->icon().isNull());
        QCOMPARE(bitmap->iconSize(), QSize(24, 16));

        // Clicks show the handler that would run.
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(preview->statusText(), QStringLiteral("[button1.click]"));
        QTest::mouseClick(shown<QCheckBox>(preview, "checkbox1"), Qt::LeftButton);
        QCOMPARE(preview->statusText(), QStringLiteral("[checkbox1.click]"));
        QTest::mouseClick(shown<QCheckBox>(preview, "checkbox1"), Qt::LeftButton);
        QCOMPARE(preview->statusText(), QStringLiteral("[checkbox1.reset]"));
        QTest::mouseClick(second->viewport(), Qt::LeftButton, {}, second->visualItemRect(second->item(0)).center());
        QCOMPARE(preview->statusText(), QStringLiteral("[listbox2.click]"));
        QTest::mouseClick(bitmap, Qt::LeftButton);
        QCOMPARE(preview->statusText(), QStringLiteral("[bmpbutton1.click]"));
        QTest::mouseClick(shown<QGroupBox>(preview, "groupbox1"), Qt::LeftButton);
        QCOMPARE(preview->statusText(), QStringLiteral("[bmpbutton1.click]"));  // no handler

        QCOMPARE(fixture.document().design(), before);
        QTest::keyClick(preview, Qt::Key_Escape);
        QTRY_VERIFY(!fixture.main().findChild<WindowPreview*>());
        QCOMPARE(fixture.document().design(), before);
    }

    void menusAndThePopupWork() {
        GuiFixture fixture;
        fixture.arrange([](zrn::Design& design) {
            design = zrn::test::fullerDesign();
            design.menu(1, 0) = "&Edit";
            design.menu(1, 1) = "New";  // a repeat gets a label of its own
        });
        const std::string program = zrn::generateCode(fixture.document().design(), "D").program;
        WindowPreview* preview = openPreview(fixture);
        QVERIFY(preview);
        const QList<QAction*> titles = preview->menuBar()->actions();
        QCOMPARE(titles.size(), 2);
        QCOMPARE(titles[0]->text(), QStringLiteral("File"));
        QCOMPARE(titles[1]->text(), QStringLiteral("&Edit"));
        QCOMPARE(itemTexts(titles[0]->menu()), (QStringList{"New", "-", "Exit"}));
        titles[1]->menu()->actions().first()->trigger();
        QCOMPARE(preview->statusText(), QStringLiteral("[New2click]"));
        QVERIFY(program.find("[New2click]\r\n'Place your code here") != std::string::npos);

        // A real right click on the window opens the popup menu.
        QWindow* window = preview->windowHandle();
        const QPoint at = preview->client()->mapTo(preview, QPoint(300, 200));
        QTest::mouseClick(window, Qt::RightButton, {}, at);
        QMenu* popup = preview->popupMenu();
        QTRY_VERIFY(popup->isVisible());
        QCOMPARE(preview->statusText(), QStringLiteral("[popupMenu]"));
        QCOMPARE(itemTexts(popup), (QStringList{"Cut", "Paste"}));
        popup->actions()[1]->trigger();
        QCOMPARE(preview->statusText(), QStringLiteral("[Pasteclick]"));
        popup->close();

        // A right click on a control is the control's.
        QTest::mouseClick(window, Qt::RightButton, {},
                          preview->client()->findChild<QWidget*>("button1")->geometry().center() +
                              preview->client()->mapTo(preview, QPoint(0, 0)));
        QVERIFY(!popup->isVisible());
        preview->close();
    }

    void aWindowWithoutMenusHasNoBar() {
        GuiFixture fixture;
        WindowPreview* preview = openPreview(fixture);
        QVERIFY(preview);
        QVERIFY(!preview->menuBar()->isVisible());
        QVERIFY(!preview->popupMenu());
        QCOMPARE(preview->client()->mapTo(preview, QPoint(0, 0)), QPoint(0, 0));
        preview->close();
    }
};

ZRN_GUI_TEST_MAIN(PreviewTest)
#include "PreviewTest.moc"
