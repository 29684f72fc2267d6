#include "GuiFixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QSettings>
#include <QTest>
#include <QUrl>

#include "TestData.h"
#include "canvas/DesignCanvas.h"
#include "panel/Toolbox.h"

GuiFixture::GuiFixture(const QString& commandLine, bool firstRun) {
    QSettings().clear();
    if (!firstRun) writeSettings(QString(), 0);
    window = std::make_unique<MainWindow>(Platform{dialogs, launcher, ProgramFolders::beside(programFolder.path())});
    window->startUp(commandLine);
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get())) qWarning("the main window was not shown");
    // Shortcuts and the keyboard focus work only in the active window.
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window.get())) qWarning("the main window did not become active");
}

GuiFixture::~GuiFixture() {
    // Closing asks nothing unless a test planned it.
    window->settings.askToSave = 0;
    window->close();
}

void GuiFixture::arrange(const std::function<void(zrn::Design&)>& change) {
    document().edit(
        QStringLiteral("Arrange"),
        [&change](zrn::Design& design) {
            change(design);
            return true;
        },
        DesignChange::all());
}

void GuiFixture::writeSettings(const QString& libertyPath, int askToSave) {
    QFile file(programFile(QStringLiteral("program.dat")));
    file.open(QIODevice::WriteOnly);
    file.write((libertyPath + QStringLiteral("\r\n ") + QString::number(askToSave) + QStringLiteral(" \r\n")).toUtf8());
}

namespace Mouse {

namespace {

// While a button is held the pointer's screen position is what counts: the
// widget under it may move, so points are taken relative to where the widget
// stood at the press.
QPoint pressOrigin;

void send(QWidget* widget, QEvent::Type type, QPoint global, Qt::MouseButton button, Qt::MouseButtons held,
          Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    const QPoint local = global - widget->mapToGlobal(QPoint(0, 0));
    QMouseEvent event(type, QPointF(local), QPointF(global), button, held, modifiers);
    QApplication::sendEvent(widget, &event);
}

}  // namespace

void press(QWidget* widget, QPoint at, Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
    pressOrigin = widget->mapToGlobal(QPoint(0, 0));
    send(widget, QEvent::MouseButtonPress, pressOrigin + at, button, button, modifiers);
}

void moveHeld(QWidget* widget, QPoint to, Qt::MouseButtons held) {
    send(widget, QEvent::MouseMove, pressOrigin + to, Qt::NoButton, held);
}

void move(QWidget* widget, QPoint to) {
    send(widget, QEvent::MouseMove, widget->mapToGlobal(to), Qt::NoButton, Qt::NoButton);
}

void release(QWidget* widget, QPoint at, Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
    send(widget, QEvent::MouseButtonRelease, pressOrigin + at, button, Qt::NoButton, modifiers);
}

void click(QWidget* widget, QPoint at, Qt::KeyboardModifiers modifiers) {
    press(widget, at, Qt::LeftButton, modifiers);
    release(widget, at, Qt::LeftButton, modifiers);
}

void drag(QWidget* widget, QPoint from, QPoint to, Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
    press(widget, from, button, modifiers);
    constexpr int steps = 4;
    for (int i = 1; i <= steps; ++i) moveHeld(widget, from + (to - from) * i / steps, button);
    release(widget, to, button, modifiers);
}

}  // namespace Mouse

void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QWidget* target = QApplication::focusWidget();
    if (!target) target = QApplication::activeWindow();
    QTest::keyClick(target, key, modifiers);
}

void typeText(QWidget* widget, const QString& text) {
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString character = text.mid(i, length);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, character);
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, character);
        QApplication::sendEvent(widget, &release);
        i += length;
    }
}

void drawControl(GuiFixture& fixture, int toolIndex, QPoint from, QPoint to) {
    fixture.main().toolbox().chooseTool(toolIndex);
    Mouse::drag(&fixture.canvas(), from, to);
}

ControlId drawSelected(GuiFixture& fixture, int toolIndex, QPoint from, QPoint to) {
    drawControl(fixture, toolIndex, from, to);
    const auto& control = fixture.document().design().controls.back();
    const ControlId id{control.kind, control.index};
    Mouse::click(fixture.canvas().widgetFor(id));
    return id;
}

QString panelField(GuiFixture& fixture, const char* name) {
    return fixture.main().findChild<QLineEdit*>(QLatin1String(name))->text();
}

bool dropFile(QWidget* widget, QPoint at, const QString& path) {
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &enter);
    QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
    if (!move.isAccepted()) return false;
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &drop);
    QCoreApplication::processEvents();
    return drop.isAccepted();
}

QByteArray contentsOf(const QString& path) {
    return QByteArray::fromStdString(zrn::test::contentsOf(path.toStdString()));
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
}

void replaceInFile(const QString& path, const QByteArray& find, const QByteArray& replace) {
    QByteArray bytes = contentsOf(path);
    QVERIFY2(bytes.contains(find), find.constData());
    writeFile(path, bytes.replace(find, replace));
}
