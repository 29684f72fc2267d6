#pragma once

#include <QHash>
#include <QPoint>
#include <QWidget>
#include <functional>
#include <optional>

#include "GridPixmap.h"
#include "app/DesignSession.h"

class ControlGestures;
class DesignerSubWindow;
class MenuPreviewStrip;
class PropertyPanel;
class SelectionHandles;

// The design canvas: the client area of the designed window. Every placed
// control is a real widget here, positioned from the model's twips; gestures
// write new twips to the model and move the widget.
class frmDesigner : public QWidget {
    Q_OBJECT
public:
    frmDesigner(DesignSession& session, QWidget* parent = nullptr);
    ~frmDesigner() override;

    void setPanel(PropertyPanel* panel) { panel_ = panel; }
    void setToolboxReset(std::function<void()> reset) { resetToolbox_ = std::move(reset); }
    void setFrame(DesignerSubWindow* frame) { frame_ = frame; }
    DesignerSubWindow* frame() const { return frame_; }

    // The load handler: shows the session's design as it now is (the caller
    // resets or reads the model first), with a fresh grid and the panel
    // showing the window.
    void load();

    void DrawGrid();
    void eraseGrid();
    bool gridShown() const { return gridShown_; }

    void placeHandles(const ControlId& id);
    void ShowHandles(bool show);
    const SelectionHandles& handles() const { return *handles_; }

    void showProperties(const QString& kindWord);
    void showMenu();
    void removeMenu();
    MenuPreviewStrip& menuStrip() const { return *strip_; }

    // Arms or disarms the crosshair for drawing a control.
    void setCrosshair(bool armed);

    bool bandShown() const { return bandVisible_; }

    // Whether a creating tool is armed (the next band creates a control).
    bool toolArmed() const;
    // A press, move or release on a watched child (a groupbox) that draws the
    // rubber band as if it had happened on the canvas.
    bool drawBandFrom(QObject* child, QMouseEvent* event);

    // Removes a control; byKey for the Delete key on the focused control.
    // The canvas takes the focus, so that no other control inherits it.
    void deleteControl(const ControlId& id, bool byKey);
    // Whether the control is the selection and the panel shows it.
    bool isShownSelection(const ControlId& id) const;

    QWidget* widgetFor(const ControlId& id) const;
    std::optional<ControlId> controlAt(QObject* object) const;
    void showControl(const ControlId& id);  // the widget from its model values
    void showControlPosition(const ControlId& id);
    void showAllControlColors();
    void showWindowSize();  // the frame from the model's width and height
    void showCaption();
    void selectClicked(const ControlId& id);
    // The end of a move or resize: the control is selected, and the panel's
    // position and size fields follow without a refill.
    void selectAfterGesture(const ControlId& id);

    // The kind word the panel and the click handlers use for a kind.
    static QString kindWord(zrn::ControlKind kind);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QWidget* createWidget(const zrn::PlacedControl& control);
    void bandPress(QPoint at, Qt::MouseButton button);
    void bandMove(QPoint at, Qt::MouseButtons buttons);
    void bandRelease(QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons);
    void createControl(bool atNaturalSize);
    void clearControls();
    // After the menu strip came or went: every control, the frame and the
    // handles where the model now puts them.
    void showShiftedDesign();
    QPointF twipsAt(const QPoint& pixels) const;

    DesignSession& session_;
    PropertyPanel* panel_ = nullptr;
    DesignerSubWindow* frame_ = nullptr;
    std::function<void()> resetToolbox_;
    ControlGestures* gestures_;
    SelectionHandles* handles_;
    MenuPreviewStrip* strip_;
    QHash<int, QWidget*> widgets_;
    GridPixmap grid_;
    bool gridShown_ = false;

    // The rubber band, in twips: where the press was and the corner as last
    // drawn.
    QPointF anchor_;
    QPointF bandCorner_;
    bool bandVisible_ = false;
    // Whether the last press landed on the canvas itself (not on the menu
    // strip), so that moves may draw and a release may create.
    bool pressedOnCanvas_ = false;
    bool bandDrawn_ = false;
};
