#pragma once

#include <QMouseEvent>
#include <QTemporaryDir>
#include <QWidget>
#include <functional>
#include <memory>

#include "ScriptedDialogs.h"
#include "app/DocumentCommands.h"
#include "app/MainWindow.h"

using ControlId = zrn::ControlId;

// The main window built as the program builds it, with a temporary program
// folder, an empty settings store and scripted dialogs.
class GuiFixture {
public:
    // Writes "program.dat" first unless firstRun; the default settings file
    // turns the offer to save off so tests only meet the questions they plan.
    explicit GuiFixture(const QString& commandLine = {}, bool firstRun = false);
    ~GuiFixture();

    MainWindow& main() { return *window; }
    DesignDocument& document() { return window->document(); }
    DesignCanvas& canvas() { return window->designer(); }
    QString programFile(const QString& name) const { return programFolder.filePath(name); }
    void writeSettings(const QString& libertyPath, int askToSave);
    // Sets up a test's design through the document, as one undoable step.
    void arrange(const std::function<void(zrn::Design&)>& change);

    QTemporaryDir programFolder;
    ScriptedDialogs dialogs;
    RecordingLauncher launcher;
    std::unique_ptr<MainWindow> window;
};

// Real mouse events, with the buttons held during moves. Points of a held
// gesture are relative to where the widget stood at the press.
namespace Mouse {
void press(QWidget* widget, QPoint at, Qt::MouseButton button = Qt::LeftButton,
           Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void moveHeld(QWidget* widget, QPoint to, Qt::MouseButtons held = Qt::LeftButton);
void move(QWidget* widget, QPoint to);
void release(QWidget* widget, QPoint at, Qt::MouseButton button = Qt::LeftButton,
             Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// With modifiers: a Ctrl+click, a Shift+click.
void click(QWidget* widget, QPoint at = QPoint(2, 2), Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Press at from, move in steps with the button held, release at to.
void drag(QWidget* widget, QPoint from, QPoint to, Qt::MouseButton button = Qt::LeftButton,
          Qt::KeyboardModifiers modifiers = Qt::NoModifier);
}  // namespace Mouse

// A real key press and release where the keyboard focus is (the main window
// when nothing has it), so that shortcuts and focus faults show as they
// would for a user.
void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// Types text as a keyboard would, one key event per character (also those
// QTest's key tables lack, such as CJK characters and emoji).
void typeText(QWidget* widget, const QString& text);

// Chooses a tool and draws a rectangle on the canvas, in canvas pixels.
void drawControl(GuiFixture& fixture, int toolIndex, QPoint from, QPoint to);
// The same, then clicks the new control so the panel shows it.
ControlId drawSelected(GuiFixture& fixture, int toolIndex, QPoint from, QPoint to);
// The text of one of the property panel's boxes.
QString panelField(GuiFixture& fixture, const char* name);
// Drags a file over the widget at a point and drops it there, as the window
// system delivers a drop; true when the drop was taken.
bool dropFile(QWidget* widget, QPoint at, const QString& path);

// The bytes of a file; empty when it cannot be read.
QByteArray contentsOf(const QString& path);
// Writes a file as a user's editor would, in place.
void writeFile(const QString& path, const QByteArray& bytes);
// Edits a file as a programmer would, in place: every find becomes replace.
// Fails the test when the file does not hold find.
void replaceInFile(const QString& path, const QByteArray& find, const QByteArray& replace);
