#pragma once

#include <QObject>
#include <QPoint>
#include <optional>
#include <vector>

#include "document/DesignDocument.h"
#include "model/HandleGeometry.h"

class DesignCanvas;
class QKeyEvent;
class QMouseEvent;
class QWidget;

// Turns the raw events of placed controls and of the sizing handles into
// clicks, moves, resizes and deletions. In design mode the controls' own
// mouse behaviour is swallowed; in run mode everything passes through.
class ControlGestures : public QObject {
    Q_OBJECT
public:
    ControlGestures(DesignCanvas& canvas, DesignDocument& document, QObject* parent);

    // Watches a control's widget and every widget inside it.
    void watch(QWidget* widget);

    // The position text a control's tool tip shows: "  x,y  " in pixels,
    // without the menu strip.
    static QString positionText(const zrn::PlacedControl& control, bool menuBar);

    // Escape during a move: the controls go back to where they stood and
    // the release that follows changes nothing. False when no move runs.
    bool abortMove();

public slots:
    void handlePressed(int handle, QPoint globalPos, Qt::MouseButtons buttons);
    void handleMoved(int handle, QPoint globalPos, Qt::MouseButtons buttons);
    void handleReleased(int handle);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The press on a control that may become a move of it, or of the whole
    // selection when it is selected.
    struct Press {
        zrn::ControlId id;
        QPoint global;
        Qt::MouseButton button;
        Qt::KeyboardModifiers modifiers;
        bool moving = false;
        QPoint delta;
        // Once moving: the controls that move, the one that snaps, and each
        // control as it stood at the press.
        std::vector<zrn::ControlId> ids;
        zrn::ControlId primary;
        std::vector<zrn::PlacedControl> starts;
    };
    // The press on a handle that may become a resize.
    struct Resize {
        zrn::ControlId id;
        QPoint global;
        zrn::PlacedControl start;
        int handle = -1;  // the handle dragged, once it moved
        QPoint delta;
    };

    bool keyPress(zrn::ControlId id, QKeyEvent* event);
    bool mousePress(zrn::ControlId id, QMouseEvent* event);
    bool mouseMove(zrn::ControlId id, QWidget* widget, QMouseEvent* event);
    bool mouseRelease(zrn::ControlId id, QWidget* widget, QMouseEvent* event);
    void startMove(Press& press);
    void endMove(const Press& press);

    DesignCanvas& canvas_;
    DesignDocument& document_;
    std::optional<Press> press_;
    std::optional<Resize> resize_;
};
