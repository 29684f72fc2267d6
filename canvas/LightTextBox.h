#pragma once

#include <QWidget>

class EditorLooks;

// Stands in on the canvas for the editor that shows a combobox, a listbox or
// a texteditor: it looks the same (EditorLooks paints it) and is far lighter
// to create, so that opening a design with hundreds of them stays quick.
// The canvas puts a real editor in its place before the user can type into
// it: when the control is selected or takes the focus, and in run mode.
class LightTextBox : public QWidget {
    Q_OBJECT
public:
    LightTextBox(EditorLooks& looks, bool bothScrollBars, QWidget* parent);

    const QString& text() const { return text_; }
    void setText(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    EditorLooks& looks_;
    bool bothScrollBars_;
    QString text_;
};
