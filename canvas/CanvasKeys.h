#pragma once

class DesignDocument;
class QKeyEvent;
class DesignCanvas;

// The keys of the canvas in design mode, whether the canvas or one of its
// controls has the keyboard focus: the arrow keys move the selection by a
// pixel (with Ctrl by a snap step), Shift and an arrow key resize it by a
// pixel, and Delete removes it. A held key is one undo step. Enter creates
// a control of the armed tool, or edits the selected control's caption in
// place (as F2 does).
class CanvasKeys {
public:
    CanvasKeys(DesignCanvas& canvas, DesignDocument& document);

    // True when the key was the canvas's; every other key is the focused
    // control's own.
    bool keyPress(QKeyEvent* event);

private:
    bool arrowKey(QKeyEvent* event);
    bool editSelectedCaption();

    DesignCanvas& canvas_;
    DesignDocument& document_;
};
