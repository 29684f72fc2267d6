#pragma once

#include <QObject>
#include <QPoint>
#include <optional>

#include "app/DesignSession.h"
#include "model/HandleGeometry.h"

class frmDesigner;
class QKeyEvent;
class QMouseEvent;
class QWidget;

// Turns the raw events of placed controls and of the sizing handles into
// clicks, moves, resizes and deletions. In design mode the controls' own
// mouse behaviour is swallowed; in run mode everything passes through.
class ControlGestures : public QObject {
    Q_OBJECT
public:
    ControlGestures(frmDesigner& canvas, DesignSession& session, QObject* parent);

    // Watches a control's widget and every widget inside it.
    void watch(QWidget* widget);

    // The position text a control's tool tip shows: "  x,y  " in pixels,
    // without the menu strip.
    static QString positionText(const zrn::PlacedControl& control, bool menuBar);

public slots:
    void handlePressed(int handle, QPoint globalPos, Qt::MouseButtons buttons);
    void handleMoved(int handle, QPoint globalPos, Qt::MouseButtons buttons);
    void handleReleased(int handle);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool keyPress(const ControlId& id, QKeyEvent* event);
    bool mousePress(const ControlId& id, QMouseEvent* event);
    bool mouseMove(const ControlId& id, QWidget* widget, QMouseEvent* event);
    bool mouseRelease(const ControlId& id, QWidget* widget, QMouseEvent* event);
    void endMove(const ControlId& id);

    frmDesigner& canvas_;
    DesignSession& session_;

    // The press on a control that may become a move.
    struct Press {
        ControlId id;
        QPoint global;
        float left, top;
        Qt::MouseButton button;
        bool moving = false;
    };
    std::optional<Press> press_;

    // The press on a handle that may become a resize.
    struct Resize {
        ControlId id;
        QPoint global;
        zrn::TwipsRect start;
        bool resized = false;
    };
    std::optional<Resize> resize_;
};
