#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTest>

#include "GuiFixture.h"
#include "GuiTestMain.h"
#include "app/ExternalTools.h"
#include "app/OptionsDialog.h"
#include "menus/MenuEditorDialog.h"

namespace {

// The pixels a line edit has for its text.
int textRoom(QLineEdit* box) {
    QStyleOptionFrame option;
    option.initFrom(box);
    option.lineWidth = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
    const QRect contents = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box);
    return contents.width() - 4;  // the line edit's own inner margins
}

// Every label, button and check box under the window shows its whole text,
// and none lies under a sibling scroll bar.
void checkTextsFit(QWidget* window) {
    for (auto* label : window->findChildren<QLabel*>()) {
        if (label->text().isEmpty() || label->wordWrap() || !label->isVisibleTo(window)) continue;
        QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->text()));
        for (auto* bar : label->parentWidget()->parentWidget()->findChildren<QScrollBar*>()) {
            if (!bar->isVisibleTo(window)) continue;
            const QRect barRect(bar->mapTo(window, QPoint(0, 0)), bar->size());
            const QRect labelRect(label->mapTo(window, QPoint(0, 0)), label->size());
            QVERIFY2(!barRect.intersects(labelRect), qPrintable(label->text()));
        }
    }
    for (auto* button : window->findChildren<QAbstractButton*>()) {
        if (button->text().isEmpty() || !button->isVisibleTo(window)) continue;
        // A push button's size hint has a style minimum; its text is what counts.
        const int needed = qobject_cast<QPushButton*>(button)
                               ? button->fontMetrics().horizontalAdvance(button->text()) +
                                     2 * button->style()->pixelMetric(QStyle::PM_ButtonMargin)
                               : button->sizeHint().width();
        QVERIFY2(button->width() >= needed, qPrintable(button->text()));
    }
    const auto widgets = window->findChildren<QWidget*>();
    for (auto* one : widgets)
        for (auto* other : widgets)
            if (one < other && one->parentWidget() == other->parentWidget() && one->isVisibleTo(window) &&
                other->isVisibleTo(window) && (qobject_cast<QAbstractButton*>(one) || qobject_cast<QLabel*>(one)) &&
                (qobject_cast<QAbstractButton*>(other) || qobject_cast<QLabel*>(other)))
                QVERIFY2(!one->geometry().intersects(other->geometry()),
                         qPrintable(one->objectName() + QStringLiteral(" overlaps ") + other->objectName()));
}

}  // namespace

class TextsFitTest : public QObject {
    Q_OBJECT
private slots:
    void mainWindowAndPanel() {
        GuiFixture fixture;
        checkTextsFit(&fixture.main());
        drawSelected(fixture, 5, {10, 10}, {100, 40});
        auto* name = fixture.main().findChild<QLineEdit*>(QStringLiteral("cntrlName"));
        QCOMPARE(name->text(), QStringLiteral("button1"));
        QVERIFY(name->fontMetrics().horizontalAdvance(name->text()) <= textRoom(name));
        QCOMPARE(name->cursorPosition(), 0);
    }

    void menuEditors() {
        GuiFixture fixture;
        for (auto flavour : {MenuEditorFlavour::menuBar(), MenuEditorFlavour::popupMenu()}) {
            MenuEditorDialog editor(flavour, fixture.document(), fixture.dialogs, &fixture.main());
            editor.show();
            checkTextsFit(&editor);
        }
    }

    void optionsDialog() {
        GuiFixture fixture;
        fixture.main().tools().showOptions();
        checkTextsFit(fixture.main().tools().options());
    }
};

ZRN_GUI_TEST_MAIN(TextsFitTest)
#include "TextsFitTest.moc"
