#pragma once

#include <QPoint>
#include <QPointF>
#include <QWidget>
#include <memory>
#include <optional>

#include "GridPixmap.h"
#include "document/DesignDocument.h"

class CanvasWidgets;
class ControlGestures;
class DesignerSubWindow;
class MenuPreviewStrip;
class SelectionHandles;

// The design canvas: the client area of the designed window. Every placed
// control is a real widget here, positioned from the design's twips. The
// canvas shows what the document holds and turns the user's gestures into
// the document's edits; it refreshes only from the document's signals.
class frmDesigner : public QWidget {
    Q_OBJECT
public:
    explicit frmDesigner(DesignDocument& document, QWidget* parent = nullptr);
    ~frmDesigner() override;

    void setFrame(DesignerSubWindow* frame) { frame_ = frame; }
    DesignerSubWindow* frame() const { return frame_; }

    bool gridShown() const { return gridShown_; }
    bool bandShown() const { return bandVisible_; }
    const SelectionHandles& handles() const { return *handles_; }
    void ShowHandles(bool show);
    MenuPreviewStrip& menuStrip() const { return *strip_; }

    // A press, move or release on a watched child (a groupbox) that draws the
    // rubber band as if it had happened on the canvas.
    bool drawBandFrom(QObject* child, QMouseEvent* event);

    // Removes a control; byKey for the Delete key on the selected control.
    // The canvas takes the focus, so that no other control inherits it.
    void deleteControl(zrn::ControlId id, bool byKey);
    // Whether the control is the selection and the panel shows it.
    bool isShownSelection(zrn::ControlId id) const;
    void selectClicked(zrn::ControlId id);

    QWidget* widgetFor(zrn::ControlId id) const;
    std::optional<zrn::ControlId> controlAt(QObject* object) const;
    // A control shown where a drag has it, before the design takes it.
    void showLive(zrn::ControlId id, const zrn::PlacedControl& shown);
    // After a gesture: the control as the design has it, whether or not the
    // gesture changed it.
    void showSelectedAgain(zrn::ControlId id);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void designChanged(const DesignChange& change);
    void showWindow();
    void showSelection();
    void showModes();
    void showTool();
    void bandPress(QPoint at, Qt::MouseButton button);
    void bandMove(QPoint at, Qt::MouseButtons buttons);
    void bandRelease(QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons);
    void createControl(bool atNaturalSize);
    QPointF twipsAt(const QPoint& pixels) const;

    DesignDocument& document_;
    DesignerSubWindow* frame_ = nullptr;
    ControlGestures* gestures_;
    std::unique_ptr<SelectionHandles> handles_;
    MenuPreviewStrip* strip_;
    std::unique_ptr<CanvasWidgets> widgets_;
    GridPixmap grid_;
    bool gridShown_ = true;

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
