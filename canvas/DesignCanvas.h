#pragma once

#include <QPoint>
#include <QPointF>
#include <QRegion>
#include <QWidget>
#include <memory>
#include <optional>

#include "GridTile.h"
#include "document/DesignDocument.h"
#include "model/HandleGeometry.h"

class CanvasBand;
class CaptionEditor;
class CanvasKeys;
class CanvasWidgets;
class ControlGestures;
class DesignerSubWindow;
class MenuPreviewStrip;
class SelectionHandles;
class TabOrderOverlay;

// The design canvas: the client area of the designed window. Every placed
// control is a real widget here, positioned from the design's twips. The
// canvas shows what the document holds and turns the user's gestures into
// the document's edits; it refreshes only from the document's signals.
class DesignCanvas : public QWidget {
    Q_OBJECT
public:
    explicit DesignCanvas(DesignDocument& document, QWidget* parent = nullptr);
    ~DesignCanvas() override;

    void setFrame(DesignerSubWindow* frame) { frame_ = frame; }
    DesignerSubWindow* frame() const { return frame_; }

    bool gridShown() const { return gridShown_; }
    bool bandShown() const;
    const SelectionHandles& handles() const { return *handles_; }
    void showHandles(bool show);
    // Escape: ends a move of controls without moving them; false when none
    // runs.
    bool abortMove();
    MenuPreviewStrip& menuStrip() const { return *strip_; }
    CanvasKeys& keys() const { return *keys_; }
    TabOrderOverlay& tabOrder() const { return *tabOrder_; }

    // A press, move or release on a watched child (a groupbox) that draws the
    // rubber band as if it had happened on the canvas.
    bool drawBandFrom(QObject* child, QMouseEvent* event);

    // Removes the selected controls (the Delete key, or the command). The
    // canvas takes the focus, so that no other control inherits it.
    void deleteSelection(bool byKey);
    // Whether the control is selected and the panel shows the selection.
    bool isShownSelection(zrn::ControlId id) const;
    // A click on a control: selects it alone, or with Ctrl or Shift adds it
    // to the selection or takes it out.
    void selectClicked(zrn::ControlId id, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

    QWidget* widgetFor(zrn::ControlId id) const;
    std::optional<zrn::ControlId> controlAt(QObject* object) const;
    // A double-click on a control: its caption edited in place, or, for a
    // control without one, its code.
    void controlDoubleClicked(zrn::ControlId id);
    void createAtNextFreePlace();
    // Opens the in-place caption editor over a control that has a caption.
    bool editCaption(zrn::ControlId id);
    CaptionEditor& captionEditor();
    bool isCaptionEditor(const QWidget* widget) const;
    // Keeps a caption being typed on the canvas.
    void commitCaptionEdit();
    // A right-click or the menu key on a control: it becomes the selection
    // unless it is part of it, and its menu is asked for.
    void controlContextMenu(zrn::ControlId id, QPoint globalPos);

    // A control shown where a drag has it, before the design takes it.
    void showLive(zrn::ControlId id, const zrn::PlacedControl& shown);
    // After a gesture: the controls as the design has them, whether or not
    // the gesture changed them.
    void showAgain(const std::vector<zrn::ControlId>& ids);
    // The part of the canvas below the menu strip, in twips: what centring
    // in the window centres in.
    zrn::TwipsRect clientArea() const;
    // Where the pointer is over the canvas, in twips; none when outside.
    std::optional<zrn::TwipsPoint> pointerTwips() const;

signals:
    // The context menu of a control, or of the window's background (none).
    void contextMenuWanted(std::optional<zrn::ControlId> id, QPoint globalPos);
    // The control's code is wanted (a double-click on a box without a caption).
    void codeWanted(zrn::ControlId id);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void designChanged(const DesignChange& change);
    void showWindow();
    void showSelection();
    void useRealEditors();
    void showOutlines();
    void showModes();
    void showTool();
    // The grid covers the screen, or this much where there is none.
    QSize gridSize() const;

    DesignDocument& document_;
    DesignerSubWindow* frame_ = nullptr;
    ControlGestures* gestures_;
    std::unique_ptr<SelectionHandles> handles_;
    MenuPreviewStrip* strip_;
    std::unique_ptr<CanvasWidgets> widgets_;
    std::unique_ptr<CanvasBand> band_;
    std::unique_ptr<CanvasKeys> keys_;
    TabOrderOverlay* tabOrder_;
    CaptionEditor* captionEditor_ = nullptr;
    GridTile grid_;
    bool gridShown_ = true;
    bool shownRunMode_ = false;
    // Where the selected controls' outlines are drawn, in canvas pixels.
    QRegion outlines_;
};
