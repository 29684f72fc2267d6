#pragma once

#include <QImage>
#include <QString>
#include <memory>

class QPainter;
class QPlainTextEdit;
class QWidget;

// The look of the real editors that show comboboxes, listboxes and
// texteditors on the canvas, lent to their light stand-ins: one hidden
// editor of each kind, set up as the canvas sets up its own, takes a
// stand-in's size, font, colours and text and paints itself where the
// stand-in is. So the stand-ins look exactly like the editors (frame, text,
// scroll bars, all from the style) without each being one.
class EditorLooks {
public:
    EditorLooks();
    ~EditorLooks();

    // Paints, with painter (on standIn), the editor standIn stands in for.
    void paint(QPainter& painter, const QWidget& standIn, const QString& text, bool bothScrollBars);

    // A real editor, set up as the canvas shows a combobox or a listbox
    // (one scroll bar, lines wrapped) or a texteditor (both, unwrapped).
    static QPlainTextEdit* makeEditor(QWidget* parent, bool bothScrollBars);

private:
    QPlainTextEdit& editor(bool bothScrollBars);

    std::unique_ptr<QPlainTextEdit> wrapped_;
    std::unique_ptr<QPlainTextEdit> unwrapped_;
    // What the editor paints, before it is drawn into the stand-in.
    QImage scratch_;
};
