#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSettings>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include "GuiFixture.h"
#include "GuiTestMain.h"
#include "RestartedWindow.h"
#include "TestData.h"
#include "app/MainActions.h"
#include "canvas/DesignCanvas.h"
#include "codegen/GenerateCode.h"
#include "codeview/BasicHighlighter.h"
#include "codeview/BasicTokens.h"
#include "codeview/CodeDock.h"
#include "codeview/TextChanges.h"
#include "model/DesignEdits.h"
#include "text/Cp1252.h"

namespace {

using K = zrn::ControlKind;
using zrn::test::control;

// The fuller design and one control of every other kind, with texts that
// hold quotes, brackets and apostrophes.
zrn::Design everyKind() {
    zrn::Design design = zrn::test::fullerDesign();
    design.caption = "Say \"hi\"";
    design.controls.push_back(control(K::GraphicBox, 1, 3000, 950, 1500, 900));
    design.controls.push_back(control(K::StaticText, 1, 3000, 2000, 1500, 300, "It's [here]"));
    design.controls.push_back(control(K::TextBox, 1, 3000, 2400, 1500, 285, "TextBox1"));
    design.controls.push_back(control(K::GroupBox, 1, 4800, 950, 1500, 1200, "Group"));
    design.controls.push_back(control(K::CheckBox, 1, 4800, 2400, 1500, 300, "Check"));
    design.controls.push_back(control(K::RadioButton, 1, 4800, 2800, 1500, 300, "Radio"));
    design.controls.push_back(control(K::ComboBox, 1, 600, 2800, 1500, 315, "comboBox1"));
    design.controls.push_back(control(K::TextEditor, 1, 600, 3200, 1500, 600, ""));
    design.controls.push_back(control(K::BmpButton, 1, 2400, 3200, 600, 600, "1"));
    return design;
}

QString programOf(const zrn::Design& design) {
    QString text = QString::fromStdString(zrn::generateCode(design, "12/15/2026 08:00:00").program);
    return text.remove(QLatin1Char('\r'));
}

QString lineStartingWith(const QString& program, const QString& start) {
    for (const QString& line : program.split(QLatin1Char('\n')))
        if (line.startsWith(start)) return line;
    return {};
}

CodeDock& shownDock(GuiFixture& fixture) {
    fixture.main().actions().viewCode->trigger();
    CodeDock& dock = fixture.main().codeDock();
    if (!QTest::qWaitFor([&dock] { return dock.upToDate(); })) qWarning("the code view did not fill");
    return dock;
}

QStringList viewLines(CodeDock& dock) { return dock.view()->toPlainText().split(QLatin1Char('\n')); }

zrn::ControlId idOf(const zrn::Design& design, K kind) {
    for (const auto& placed : design.controls)
        if (placed.kind == kind) return {placed.kind, placed.index};
    return {kind, 0};
}

double luminance(const QColor& colour) {
    auto channel = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
}

double contrast(const QColor& a, const QColor& b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace

class CodeViewTest : public QObject {
    Q_OBJECT
private slots:
    void tokensOfAGeneratedProgram_data() {
        QTest::addColumn<QString>("line");   // a part of the line to find
        QTest::addColumn<QString>("token");  // the token's text in that line
        QTest::addColumn<int>("kind");
        const auto row = [](const char* line, const char* token, BasicToken kind) {
            QTest::addRow("%s in %s", token, line)
                << QString::fromUtf8(line) << QString::fromUtf8(token) << static_cast<int>(kind);
        };
        using T = BasicToken;
        row("'Use default", "'Use default colors when possible,", T::Comment);
        row("DIM listbox1$", "DIM", T::Keyword);
        row("DIM listbox1$", "10", T::Number);
        row("listbox1$(1) =", "\"First Item\"", T::String);
        row("'ListboxColor$", "'ListboxColor$ = \"White\"", T::Comment);
        row("[InitColors]", "[InitColors]", T::Label);
        row("NOMAINWIN", "NOMAINWIN", T::Keyword);
        row("WindowWidth = ", "WindowWidth", T::Keyword);
        row("WindowWidth = ", "WindowHeight", T::Keyword);
        row("WindowWidth = ", "490", T::Number);
        row("UpperLeftX", "INT", T::Keyword);
        row("UpperLeftX", "DisplayWidth", T::Keyword);
        row("UpperLeftX", "2", T::Number);
        row("Menu #main", "Menu", T::Keyword);
        row("Menu #main", "#main", T::Handle);
        row("Menu #main", "\"File\"", T::String);
        row("Menu #main", "[Newclick]", T::Label);
        row("button  #main.button1", "button", T::Keyword);
        row("button  #main.button1", "#main.button1", T::Handle);
        row("button  #main.button1", "UL", T::Keyword);
        row("button  #main.button1", "113", T::Number);
        row("statictext  #main", "\"It's [here]\"", T::String);
        row("Open ", "Open", T::Keyword);
        row("Open ", "chr$", T::Keyword);
        row("Open ", "for", T::Keyword);
        row("Open ", "window", T::Keyword);
        row("Open ", "as", T::Keyword);
        row("#main \"trapclose", "\"trapclose [quit]\"", T::String);
        row("[loop]", "[loop]", T::Label);
        row("Wait", "Wait", T::Keyword);
        row("close #main", "close", T::Keyword);
        row("close #main", "END", T::Keyword);
        row("[button1.click]", "[button1.click]", T::Label);
        row("'Place your", "'Place your code here", T::Comment);
        row("popupMenu \"Cut\"", "popupMenu", T::Keyword);
        row("[graphicbox1.MouseMove]", "[graphicbox1.MouseMove]", T::Label);
        row("bmpbutton  #main", "bmpbutton", T::Keyword);
        row("texteditor  #main", "texteditor", T::Keyword);
    }

    void tokensOfAGeneratedProgram() {
        QFETCH(QString, line);
        QFETCH(QString, token);
        QFETCH(int, kind);
        const QString text = lineStartingWith(programOf(everyKind()), line);
        QVERIFY2(!text.isEmpty(), qPrintable(line));
        const qsizetype at = text.indexOf(token);
        QVERIFY(at >= 0);
        const BasicTokenSpan expected{static_cast<int>(at), static_cast<int>(token.size()),
                                      static_cast<BasicToken>(kind)};
        const auto spans = BasicTokens().split(text);
        QVERIFY2(std::find(spans.begin(), spans.end(), expected) != spans.end(), qPrintable(text));
    }

    void everyBareWordTheGeneratorWritesIsAKeyword() {
        // Outside strings, comments, labels and handles a generated program
        // holds keywords and the list arrays alone.
        const BasicTokens tokens;
        const QRegularExpression word(QStringLiteral("[A-Za-z][A-Za-z0-9_.$]*"));
        const QRegularExpression arrayName(QStringLiteral("^(listbox|combobox)[0-9]+\\$$"));
        for (const QString& line : programOf(everyKind()).split(QLatin1Char('\n'))) {
            QString bare = line;
            for (const auto& span : tokens.split(line))
                if (span.kind != BasicToken::Keyword) bare.replace(span.start, span.length, QString(span.length, u' '));
            for (const auto& match : word.globalMatch(bare))
                QVERIFY2(tokens.isKeyword(match.captured()) || arrayName.match(match.captured()).hasMatch(),
                         qPrintable(line));
        }
    }

    void theViewColoursWhatTheTokensSay() {
        GuiFixture fixture;
        fixture.arrange([](zrn::Design& design) { design = everyKind(); });
        CodeDock& dock = shownDock(fixture);
        const QTextBlock block = dock.view()->document()->findBlockByNumber(static_cast<int>(
            viewLines(dock).indexOf(lineStartingWith(dock.view()->toPlainText(), QStringLiteral("button  #main")))));
        const QColor base = dock.view()->palette().color(QPalette::Base);
        QList<QColor> seen;
        for (const auto& range : block.layout()->formats()) seen << range.format.foreground().color();
        for (const BasicToken token :
             {BasicToken::Keyword, BasicToken::Handle, BasicToken::String, BasicToken::Label, BasicToken::Number})
            QVERIFY(seen.contains(BasicHighlighter::colorFor(token, base)));
    }

    void coloursAreReadableInLightAndDarkThemes() {
        for (const QColor background :
             {QColor(Qt::white), QColor(0xf0, 0xf0, 0xf0), QColor(0x1e, 0x1e, 0x1e), QColor(Qt::black)})
            for (int token = 0; token <= static_cast<int>(BasicToken::Comment); ++token)
                QVERIFY2(
                    contrast(BasicHighlighter::colorFor(static_cast<BasicToken>(token), background), background) >= 4.5,
                    qPrintable(QStringLiteral("token %1 on %2").arg(token).arg(background.name())));
    }

    void onlyWhatDiffersIsReplaced_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        const QString head = QStringLiteral("'***\n'**** at 08:00 ****\n'***\n");
        QTest::newRow("banner and one line")
            << head + "a\nb 10\nc" << QString(head).replace("08:00", "08:01:30") + "a\nb 20\nc";
        QTest::newRow("lines added") << head + "a\nc" << head + "a\nb\nb2\nc";
        QTest::newRow("lines removed") << head + "a\nb\nc\n" << head + "c\n";
        QTest::newRow("repeated lines") << head + "Wait\n\nWait\n" << head + "Wait\n\nWait\n\nWait\n";
        QTest::newRow("all new") << head + "x" << QStringLiteral("'*\n'** **\n'*\ny\nz");
        QTest::newRow("no banner") << QStringLiteral("a") << QStringLiteral("b\nc");
        QTest::newRow("a character outside the BMP")
            << head + QString::fromUtf8("\"\xF0\x9F\x98\x80\"") << head + QString::fromUtf8("\"\xF0\x9F\x98\x81\"");
    }

    void onlyWhatDiffersIsReplaced() {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QTextDocument document(before);
        document.setPlainText(before);
        TextChanges::apply(document, before, after);
        QCOMPARE(document.toPlainText(), after);
    }

    void coloursFollowThePalette() {
        GuiFixture fixture;
        CodeDock& dock = shownDock(fixture);
        auto keywordColour = [&dock] {
            const QTextBlock block = dock.view()->document()->findBlockByNumber(
                static_cast<int>(viewLines(dock).indexOf(QStringLiteral("NOMAINWIN"))));
            return block.layout()->formats().value(0).format.foreground().color();
        };
        QCOMPARE(keywordColour(), BasicHighlighter::colorFor(BasicToken::Keyword, QColor(Qt::white)));
        QPalette dark = dock.palette();
        dark.setColor(QPalette::Base, QColor(0x20, 0x20, 0x20));
        dark.setColor(QPalette::Text, QColor(0xe0, 0xe0, 0xe0));
        dock.setPalette(dark);
        QCOMPARE(keywordColour(), BasicHighlighter::colorFor(BasicToken::Keyword, QColor(0x20, 0x20, 0x20)));
        QVERIFY(keywordColour() != BasicHighlighter::colorFor(BasicToken::Keyword, QColor(Qt::white)));
    }

    void theViewShowsWhatZrnGenPrints() {
        QTemporaryDir folder;
        const QString design = folder.filePath(QStringLiteral("form.zrn"));
        {
            // Every kind, saved by the designer, then read by both.
            GuiFixture saving;
            saving.arrange([](zrn::Design& d) { d = everyKind(); });
            saving.dialogs.saveNames.enqueue(folder.filePath(QStringLiteral("form.bas")));
            saving.main().files().saveDesign();
        }
        QProcess generator;
        generator.start(QStringLiteral(ZRN_GEN), {design});
        QVERIFY(generator.waitForFinished());
        QCOMPARE(generator.exitCode(), 0);
        QString printed = QString::fromStdString(zrn::cp1252ToUtf8(generator.readAllStandardOutput().toStdString()));
        printed.remove(QLatin1Char('\r'));
        // The file ends its last line; the view has no empty line after it.
        QVERIFY(printed.endsWith(QLatin1Char('\n')));
        printed.chop(1);

        GuiFixture fixture(design);
        CodeDock& dock = shownDock(fixture);
        QStringList shown = viewLines(dock);
        QStringList expected = printed.split(QLatin1Char('\n'));
        QCOMPARE(shown.size(), expected.size());
        QVERIFY(shown[1].startsWith(QStringLiteral("'**** Generated using LB Brolan v1.0 - ")));
        shown.removeAt(1);
        expected.removeAt(1);
        QCOMPARE(shown, expected);
    }

    void eachChangeShowsBeforeTheNextFrameWhileShown() {
        GuiFixture fixture;
        fixture.arrange([](zrn::Design& design) { design = zrn::test::fullerDesign(); });
        CodeDock& dock = shownDock(fixture);
        const int scrolled = 3;
        dock.view()->verticalScrollBar()->setValue(scrolled);
        const zrn::ControlId button = idOf(fixture.document().design(), K::Button);
        const zrn::PlacedControl start = *fixture.document().control(button);
        fixture.document().edit(
            QStringLiteral("Move"),
            [&](zrn::Design& design) {
                return zrn::moveControl(design, button, {start.left, start.top}, 150, 0, false);
            },
            DesignChange::ofControl(button));
        QVERIFY(!dock.upToDate());
        QCoreApplication::processEvents();  // one pass of the event loop
        QVERIFY(dock.upToDate());
        QVERIFY(dock.view()->toPlainText().contains(QStringLiteral("[button1.click], UL, 50, 40, 113, 33")));
        QCOMPARE(dock.view()->verticalScrollBar()->value(), scrolled);  // the reader keeps the place

        // Hidden, it generates nothing; shown again, it catches up.
        fixture.main().actions().viewCode->trigger();
        QVERIFY(dock.isHidden());
        fixture.document().undoStack().undo();
        QCoreApplication::processEvents();
        QVERIFY(!dock.upToDate());
        QVERIFY(dock.view()->toPlainText().contains(QStringLiteral("UL, 50, 40")));
        fixture.main().actions().viewCode->trigger();
        QVERIFY(QTest::qWaitFor([&dock] { return dock.upToDate(); }));
        QStringList shown = viewLines(dock);
        QStringList expected = programOf(fixture.document().design()).split(QLatin1Char('\n'));
        shown.removeAt(1);
        expected.removeAt(1);
        QCOMPARE(shown, expected);
    }

    void selectingAControlShowsItsLinesAndAClickInThemSelectsIt() {
        GuiFixture fixture;
        fixture.arrange([](zrn::Design& design) { design = everyKind(); });
        CodeDock& dock = shownDock(fixture);
        const zrn::Design& design = fixture.document().design();
        const QStringList lines = viewLines(dock);

        fixture.document().select(idOf(design, K::CheckBox));
        QStringList marked;
        for (const int line : dock.highlightedLines()) marked << lines[line];
        QCOMPARE(marked,
                 (QStringList{lineStartingWith(dock.view()->toPlainText(), QStringLiteral("checkbox  #main")),
                              QStringLiteral("[checkbox1.click]"), QStringLiteral("#main.checkbox1 \"value? result$\""),
                              QStringLiteral("Wait"), QStringLiteral("[checkbox1.reset]"),
                              QStringLiteral("'Place your code here"), QStringLiteral("Wait")}));
        QCOMPARE(dock.view()->extraSelections().size(), marked.size());
        QVERIFY(dock.view()->textCursor().block().text().startsWith(QStringLiteral("checkbox  #main.checkbox1")));

        // A click in the list box's handler selects the list box.
        const int handler = static_cast<int>(lines.indexOf(QStringLiteral("[listbox1.click]"))) + 1;
        QTextCursor at(dock.view()->document()->findBlockByNumber(handler));
        dock.view()->setTextCursor(at);
        dock.view()->ensureCursorVisible();
        const QPoint point = dock.view()->cursorRect(at).center();
        Mouse::click(dock.view()->viewport(), point);
        QCOMPARE(fixture.document().selection(), std::optional(idOf(design, K::ListBox)));
        QVERIFY(!dock.highlightedLines().empty());

        // A drag on the canvas changes the design and then selects: the view
        // shows the statement once it shows the change.
        const zrn::ControlId radio = idOf(design, K::RadioButton);
        QWidget* radioWidget = fixture.canvas().widgetFor(radio);
        Mouse::drag(radioWidget, QPoint(5, 5), QPoint(25, 5));
        QCoreApplication::processEvents();
        QCOMPARE(fixture.document().selection(), std::optional(radio));
        QVERIFY(dock.view()->textCursor().block().text().startsWith(QStringLiteral("radiobutton  #main.radiobutton1")));
        fixture.document().select(idOf(design, K::ListBox));

        // A click on a line of no control leaves the selection.
        const int menuLine = static_cast<int>(lines.indexOf(QStringLiteral("[Newclick]")));
        QTextCursor menu(dock.view()->document()->findBlockByNumber(menuLine));
        dock.view()->setTextCursor(menu);
        dock.view()->ensureCursorVisible();
        Mouse::click(dock.view()->viewport(), dock.view()->cursorRect(menu).center());
        QCOMPARE(fixture.document().selection(), std::optional(idOf(design, K::ListBox)));
    }

    void copyingTheSelectionOrEverything() {
        GuiFixture fixture;
        CodeDock& dock = shownDock(fixture);
        dock.view()->setFocus();
        QTextCursor cursor(dock.view()->document()->findBlockByNumber(4));
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        dock.view()->setTextCursor(cursor);
        QApplication::clipboard()->clear();
        QTest::keyClick(dock.view(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("[InitColors]"));

        dock.view()->customContextMenuRequested(QPoint(5, 5));
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QAction* all = menu->findChild<QAction*>(QStringLiteral("CodeCopyAll"));
        QVERIFY(all);
        all->trigger();
        menu->close();
        QCOMPARE(QApplication::clipboard()->text(), dock.view()->toPlainText());
        QVERIFY(dock.view()->isReadOnly());
    }

    void theDockKeepsItsPlaceAndWidthBetweenRuns() {
        int width = 0;
        {
            GuiFixture fixture;
            CodeDock& dock = shownDock(fixture);
            QCOMPARE(fixture.main().dockWidgetArea(&dock), Qt::RightDockWidgetArea);
            fixture.main().resize(900, 600);
            fixture.main().resizeDocks({&dock}, {330}, Qt::Horizontal);
            QTRY_VERIFY(qAbs(dock.width() - 330) <= 8);
            width = dock.width();
        }
        RestartedWindow restarted;
        QTRY_VERIFY(restarted.window.codeDock().isVisible());
        QVERIFY(restarted.window.actions().viewCode->isChecked());
        QCOMPARE(restarted.window.codeDock().width(), width);
    }
};

ZRN_GUI_TEST_MAIN(CodeViewTest)
#include "CodeViewTest.moc"
