#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QTextEdit>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <sys/stat.h>

#include "GuiFixture.h"
#include "GuiTestMain.h"
#include "app/MainActions.h"
#include "app/RecentFiles.h"
#include "app/platform/QtDialogs.h"
#include "canvas/DesignCanvas.h"

namespace {

QString copyOfProgram(const QTemporaryDir& folder, const QString& name) {
    const QString path = folder.filePath(name);
    QFile::copy(QStringLiteral(ZRN_GUI_DATA "/") + name, path);
    return path;
}

void importProgram(GuiFixture& fixture, const QString& path) {
    fixture.dialogs.openNames.enqueue(path);
    fixture.main().actions().fileImport->trigger();
}

QStringList captionsOf(const zrn::Design& design) {
    QStringList captions;
    for (const auto& control : design.controls) captions << QString::fromStdString(control.text);
    return captions;
}

QString title(GuiFixture& fixture) { return fixture.main().windowHandle()->title(); }

// Runs act on the real dialog once its modal loop runs.
template <typename Dialog>
void whenShown(std::function<void(Dialog*)> act) {
    QTimer::singleShot(50, [act] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        act(dialog);
    });
}

}  // namespace

// File > Import Program: a window of a Liberty BASIC program becomes a new,
// unsaved design, and the program itself is never written.
class ImportProgramTest : public QObject {
    Q_OBJECT
private slots:
    void importedProgramIsAnUntitledDesignSavedUnderANewName() {
        QTemporaryDir folder;
        const QString program = copyOfProgram(folder, QStringLiteral("address-book.bas"));
        const QByteArray programBytes = contentsOf(program);
        GuiFixture fixture;
        importProgram(fixture, program);

        QCOMPARE(fixture.dialogs.shown.first().kind, QStringLiteral("open"));
        QVERIFY(fixture.dialogs.shown.first().text.startsWith(QLatin1String("BAS Files (*.bas);;")));
        const zrn::Design& design = fixture.document().design();
        QCOMPARE(captionsOf(design),
                 (QStringList{"Name:", "textbox1", "Téléphone:", "textbox2", "listbox1", "&Add", "Delete", "Quit"}));
        for (const auto& control : design.controls) {
            QWidget* shown = fixture.canvas().widgetFor(ControlId{control.kind, control.index});
            QVERIFY(shown && shown->isVisible());
        }
        QVERIFY(design.hasMenuBar());
        QCOMPARE(title(fixture), QStringLiteral("LB Brolan v1.0 - Untitled*"));
        QVERIFY(fixture.document().isModified());
        QVERIFY(!fixture.document().undoStack().canUndo());  // loaded as one step, like Open

        QCOMPARE(fixture.dialogs.shown.last().kind, QStringLiteral("report"));
        QCOMPARE(fixture.dialogs.shown.last().text,
                 QStringLiteral("\"address-book.bas\" was imported. What could not be taken over exactly, and what "
                                "was done instead:"));
        // One line a note: the anchored button, the style bits, the caption
        // from a variable.
        const QStringList report = fixture.dialogs.reports.constFirst().split(QLatin1Char('\n'));
        QCOMPARE(report.size(), 3);
        QVERIFY(report[0].startsWith(QLatin1String("Line 19: button #book.btnQuit, \"Quit\", [quit], LR, 110, 40 ->")));
        QVERIFY(report[1].startsWith(QLatin1String("Line 20: stylebits #book.lstNames, ")));
        QVERIFY(report[2].startsWith(QLatin1String("Line 23: open title$ for window as #book -> ")));
        QVERIFY(fixture.main().recentFiles().entries().isEmpty());

        // Save asks where to go and writes the new files only.
        fixture.dialogs.saveNames.enqueue(folder.filePath(QStringLiteral("book-form")));
        fixture.main().actions().fileSave->trigger();
        QCOMPARE(fixture.dialogs.shown.last().kind, QStringLiteral("save"));
        QStringList written = QDir(folder.path()).entryList(QDir::Files, QDir::Name);
        QCOMPARE(written, (QStringList{"address-book.bas", "book-form.bas", "book-form.zrn"}));
        QCOMPARE(contentsOf(program), programBytes);
        QVERIFY(contentsOf(folder.filePath(QStringLiteral("book-form.zrn"))).contains("Delete"));
        QVERIFY(contentsOf(folder.filePath(QStringLiteral("book-form.bas"))).contains("\"T\xE9l\xE9phone:\""));
        QCOMPARE(title(fixture), QStringLiteral("LB Brolan v1.0 - book-form.zrn"));
        QCOMPARE(fixture.main().recentFiles().entries().size(), 1);
    }

    void theChosenOfSeveralWindowsIsImported() {
        QTemporaryDir folder;
        const QString program = copyOfProgram(folder, QStringLiteral("two-windows.bas"));
        GuiFixture fixture;
        fixture.dialogs.picks.enqueue(QStringLiteral("#opts  Settings  (line 11)"));
        importProgram(fixture, program);
        QCOMPARE(fixture.dialogs.pickLists,
                 (QList<QStringList>{{"#main  Main  (line 4)", "#opts  Settings  (line 11)"}}));
        QCOMPARE(fixture.dialogs.shown.at(1).text,
                 QStringLiteral("\"two-windows.bas\" opens 2 windows. Choose the one to import:"));
        const zrn::Design& design = fixture.document().design();
        QCOMPARE(captionsOf(design), (QStringList{"Sound", "OK"}));
        QCOMPARE(design.winType, std::string("dialog_modal"));
        // Nothing to report: the status bar says it was imported.
        QCOMPARE(fixture.dialogs.shown.size(), 2);
        QCOMPARE(fixture.main().statusBar()->currentMessage(), QStringLiteral("\"two-windows.bas\" was imported."));
        QVERIFY(fixture.dialogs.unplanned.isEmpty());
    }

    // Whatever stops the import leaves the design, its history and its file
    // name as they were.
    void aStoppedImportChangesNothing_data() {
        QTest::addColumn<QString>("file");     // what stands at the program's path
        QTest::addColumn<QByteArray>("text");  // the program's text
        QTest::addColumn<QString>("said");     // the one message, %1 the program's path
        QTest::newRow("not a GUI program")
            << "program" << QByteArray("print \"hello\" : input a$ : end\n")
            << "Could not import \"%1\": not a Liberty BASIC GUI program: it opens no window that can hold controls";
        QTest::newRow("missing file") << "none" << QByteArray() << "Could not read \"%1\": No such file or directory";
        QTest::newRow("a pipe, which would never end")
            << "pipe" << QByteArray()
            << "Could not import \"%1\": it is not an ordinary file (a device, a pipe or a socket)";
        QTest::newRow("far too large")
            << "huge" << QByteArray()
            << "Could not import \"%1\": it holds 17 MB, more than any design file or program (16 MB at most)";
        // The choice of window is cancelled.
        QTest::newRow("no window chosen")
            << "program" << QByteArray("open \"A\" for window as #a\nopen \"B\" for window as #b\n") << QString();
        QTest::newRow("file dialog cancelled") << "cancel" << QByteArray() << QString();
    }

    void aStoppedImportChangesNothing() {
        QFETCH(QString, file);
        QFETCH(QByteArray, text);
        QFETCH(QString, said);
        QTemporaryDir folder;
        const QString design = folder.filePath(QStringLiteral("form.zrn"));
        QFile::copy(QStringLiteral(ZRN_TEST_DATA "/fuller.zrn"), design);
        GuiFixture fixture(design);
        drawControl(fixture, 5, QPoint(200, 150), QPoint(280, 180));
        const zrn::Design before = fixture.document().design();
        const QString titleBefore = title(fixture);

        const QString program = folder.filePath(QStringLiteral("program.bas"));
        QFile written(program);
        if (file == QLatin1String("program")) QVERIFY(written.open(QIODevice::WriteOnly) && written.write(text) > 0);
        if (file == QLatin1String("huge")) QVERIFY(written.open(QIODevice::WriteOnly) && written.resize(17 << 20));
        if (file == QLatin1String("pipe")) QCOMPARE(::mkfifo(QFile::encodeName(program).constData(), 0600), 0);
        written.close();
        fixture.dialogs.picks.enqueue(QString());
        importProgram(fixture, file == QLatin1String("cancel") ? QString() : program);

        QCOMPARE(fixture.document().design(), before);
        QVERIFY(fixture.document().undoStack().canUndo());
        QCOMPARE(title(fixture), titleBefore);
        QCOMPARE(fixture.main().files().designPath(), design);
        QStringList messages;
        for (const auto& box : fixture.dialogs.shown)
            if (box.kind == QLatin1String("message")) messages << box.text;
        QCOMPARE(messages, said.isEmpty() ? QStringList() : QStringList{said.arg(program)});
    }

    // An imported design is in no file yet: New offers to save it, and the
    // import itself offers to save a changed design first, as Open does.
    void importFollowsTheOfferToSaveAndCountsAsUnsaved() {
        QTemporaryDir folder;
        const QString program = copyOfProgram(folder, QStringLiteral("two-windows.bas"));
        GuiFixture fixture;
        fixture.main().settings.askToSave = 1;
        drawControl(fixture, 5, {10, 10}, {90, 40});
        fixture.dialogs.answers.enqueue(QMessageBox::Cancel);
        importProgram(fixture, program);  // the open dialog's answer stays unused
        QCOMPARE(fixture.document().design().controls.size(), size_t(1));
        QCOMPARE(fixture.dialogs.shown.size(), 1);

        fixture.dialogs.openNames.clear();
        fixture.dialogs.answers.enqueue(QMessageBox::No);
        fixture.dialogs.picks.enqueue(QStringLiteral("#main  Main  (line 4)"));
        importProgram(fixture, program);
        QCOMPARE(captionsOf(fixture.document().design()), QStringList{"Settings..."});

        fixture.dialogs.answers.enqueue(QMessageBox::Cancel);
        fixture.main().actions().fileNew->trigger();
        QCOMPARE(fixture.dialogs.shown.last().kind, QStringLiteral("ask"));
        QCOMPARE(captionsOf(fixture.document().design()), QStringList{"Settings..."});
    }

    void realListPickerAnswersWithTheChosenEntry() {
        QtDialogs dialogs;
        QWidget owner;
        const QStringList entries{"#main  Main  (line 4)", "#opts  Settings  (line 11)"};
        // Seen while the dialog shows, checked once it has closed.
        int firstCurrent = -1;
        bool entriesFit = false;
        whenShown<QDialog>([&](QDialog* dialog) {
            if (auto* list = dialog->findChild<QListWidget*>(QStringLiteral("lstEntries"))) {
                firstCurrent = list->currentRow();
                entriesFit = list->width() > list->fontMetrics().horizontalAdvance(entries[1]);
                list->setCurrentRow(1);
            }
            dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        });
        QCOMPARE(dialogs.pickFromList(&owner, QStringLiteral("Import Program"), QStringLiteral("Choose:"), entries), 1);
        QCOMPARE(firstCurrent, 0);
        QVERIFY(entriesFit);
        whenShown<QDialog>([](QDialog* dialog) { dialog->reject(); });
        QCOMPARE(dialogs.pickFromList(&owner, QStringLiteral("Import Program"), QStringLiteral("Choose:"), entries),
                 -1);
    }

    // A long report scrolls in a box of sensible size, read-only but
    // selectable so it can be copied.
    void realReportScrollsInsteadOfGrowing() {
        QtDialogs dialogs;
        QWidget owner;
        QStringList lines;
        for (int line = 1; line <= 400; ++line)
            lines << QStringLiteral(
                         "Line %1: textbox #w.t%1, a, b, 100, 24 -> the position is worked out only when "
                         "the program runs: the control is placed at 10, 10")
                         .arg(line);
        // Seen while the dialog shows, checked once it has closed.
        bool readOnly = false, selectable = false, scrolls = false;
        QSize size, screen;
        whenShown<QDialog>([&](QDialog* dialog) {
            if (auto* view = dialog->findChild<QTextEdit*>(QStringLiteral("txtReport"))) {
                readOnly = view->isReadOnly();
                selectable = view->textInteractionFlags().testFlag(Qt::TextSelectableByKeyboard);
                scrolls = view->verticalScrollBar()->isVisible();
            }
            size = dialog->size();
            screen = dialog->screen()->availableSize();
            dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Close)->click();
        });
        dialogs.showReport(&owner, QStringLiteral("Import Report"), QStringLiteral("What was done:"),
                           lines.join(QLatin1Char('\n')));
        QVERIFY(readOnly && selectable && scrolls);
        QVERIFY2(size.height() < screen.height() * 2 / 3 && size.width() < screen.width(),
                 qPrintable(QStringLiteral("%1 x %2").arg(size.width()).arg(size.height())));
    }
};

ZRN_GUI_TEST_MAIN(ImportProgramTest)
#include "ImportProgramTest.moc"
