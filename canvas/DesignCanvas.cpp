#include "DesignCanvas.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QScreen>

#include "CanvasBand.h"
#include "CanvasKeys.h"
#include "CaptionEditor.h"
#include "CanvasWidgets.h"
#include "gui/ColorMapping.h"
#include "ControlGestures.h"
#include "DesignerSubWindow.h"
#include "MenuPreviewStrip.h"
#include "SelectionHandles.h"
#include "TabOrderOverlay.h"
#include "document/ControlEdits.h"
#include "document/SelectionEdits.h"
#include "gui/DesignFont.h"
#include "model/DesignEdits.h"
#include "model/Units.h"

namespace {

// The outline round a selected control: a ring two pixels outside it, so
// that repainting it never repaints the control.
QRect outlineOf(const QRect& control) { return control.adjusted(-2, -2, 1, 1); }

QRegion outlineRing(const QRect& control) {
    return QRegion(outlineOf(control).adjusted(-1, -1, 1, 1)) - QRegion(control);
}

}  // namespace

DesignCanvas::DesignCanvas(DesignDocument& document, QWidget* parent)
    : QWidget(parent),
      document_(document),
      gestures_(new ControlGestures(*this, document, this)),
      handles_(std::make_unique<SelectionHandles>(this)),
      strip_(new MenuPreviewStrip(this)),
      band_(std::make_unique<CanvasBand>(*this, document)),
      keys_(std::make_unique<CanvasKeys>(*this, document)),
      tabOrder_(new TabOrderOverlay(*this, document)) {
    // The object names ("frmDesigner", ...) are the first version's form and widget
    // names, which the tests and the stored settings find these widgets by.
    setObjectName(QStringLiteral("frmDesigner"));
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Clicks on the background take the focus away from placed controls;
    // Tab reaches the canvas for the keyboard's commands.
    setFocusPolicy(Qt::StrongFocus);
    widgets_ = std::make_unique<CanvasWidgets>(
        this, gestures_,
        [this](zrn::ControlId id, const QString& text) {
            // Run mode tries the window out: what is typed there is no edit.
            if (document_.runMode()) return;
            ControlEdits::typeIn(document_, id, text.toStdString());
        },
        [this](const QString& message) { document_.reportRefusal(message); });
    for (int i = 0; i < zrn::kHandleCount; ++i) {
        SizingHandle* handle = handles_->handle(i);
        connect(handle, &SizingHandle::pressed, gestures_, &ControlGestures::handlePressed);
        connect(handle, &SizingHandle::moved, gestures_, &ControlGestures::handleMoved);
        connect(handle, &SizingHandle::released, gestures_, &ControlGestures::handleReleased);
    }
    handles_->setVisible(false);
    connect(&document_, &DesignDocument::changed, this, &DesignCanvas::designChanged);
    connect(&document_, &DesignDocument::selectionChanged, this, &DesignCanvas::showSelection);
    connect(&document_, &DesignDocument::modesChanged, this, &DesignCanvas::showModes);
    connect(&document_, &DesignDocument::toolChanged, this, &DesignCanvas::showTool);
}

DesignCanvas::~DesignCanvas() = default;

bool DesignCanvas::bandShown() const { return band_->visible(); }

void DesignCanvas::designChanged(const DesignChange& change) {
    const zrn::Design& design = document_.design();
    const bool structure =
        change.everything ? widgets_->reconcileAll(design) : widgets_->reconcile(design, change.controls);
    if (change.everything || change.window) showWindow();
    if (change.order) widgets_->stackInOrder(design);
    if (structure || change.order) {
        // Raised once for all the new widgets, not once per widget.
        strip_->raise();
        handles_->raise();
        // The tab order's numbers stay above the controls a click restacked.
        if (tabOrder_->active()) tabOrder_->raise();
    }
    showSelection();
}

void DesignCanvas::showWindow() {
    const zrn::Design& design = document_.design();
    // The controls are drawn in the designed window's font; the menu strip
    // keeps its own.
    if (const QFont font = designFont(design.fontName); font != this->font()) setFont(font);
    if (design.menuStripShown)
        strip_->showTitles(design);
    else
        strip_->clearTitles();
    if (frame_) {
        frame_->showModelSize();
        frame_->setWindowTitle(QString::fromStdString(design.caption));
    }
    update();
}

QWidget* DesignCanvas::widgetFor(zrn::ControlId id) const { return widgets_->widgetFor(id); }

std::optional<zrn::ControlId> DesignCanvas::controlAt(QObject* object) const { return widgets_->controlAt(object); }

void DesignCanvas::showLive(zrn::ControlId id, const zrn::PlacedControl& shown) {
    widgets_->showGeometry(id, shown);
    if (handles_->visible() && document_.selection() == id) handles_->placeAround(zrn::rectOf(shown));
    showOutlines();
}

void DesignCanvas::showAgain(const std::vector<zrn::ControlId>& ids) {
    widgets_->reconcile(document_.design(), ids);
    showSelection();
}

bool DesignCanvas::abortMove() { return gestures_->abortMove(); }

void DesignCanvas::showHandles(bool show) { handles_->setVisible(show && !document_.lockControls()); }

void DesignCanvas::showSelection() {
    useRealEditors();
    showOutlines();
    const zrn::PlacedControl* selected = document_.selectedControl();
    if (!selected || document_.panelShowsWindow() || document_.runMode()) {
        showHandles(false);
        return;
    }
    handles_->placeAround(zrn::rectOf(*selected));
    showHandles(true);
}

void DesignCanvas::useRealEditors() {
    if (document_.runMode()) {
        widgets_->useRealWidgets(document_.design(), std::nullopt);
        return;
    }
    // The controls a key press may reach: the selected one and the one with
    // the focus (a Ctrl+click gives the focus without selecting).
    std::vector<zrn::ControlId> ids;
    if (const auto selected = document_.selection()) ids.push_back(*selected);
    if (const auto focused = controlAt(QApplication::focusWidget())) ids.push_back(*focused);
    if (!ids.empty()) widgets_->useRealWidgets(document_.design(), ids);
}

void DesignCanvas::showOutlines() {
    QRegion outlines;
    if (!document_.runMode())
        for (const auto id : SelectionEdits::shownSelection(document_))
            if (const QWidget* widget = widgetFor(id)) outlines += outlineRing(widget->geometry());
    if (outlines == outlines_) return;
    update(outlines_ + outlines);
    outlines_ = outlines;
}

void DesignCanvas::showModes() {
    // Leaving run mode, the controls show the design again, without what
    // was typed into them.
    if (shownRunMode_ && !document_.runMode()) widgets_->showAllAgain(document_.design());
    shownRunMode_ = document_.runMode();
    gridShown_ = !document_.runMode();
    useRealEditors();
    if (document_.runMode()) {
        unsetCursor();
        showHandles(false);
    }
    if (document_.lockControls()) showHandles(false);
    showOutlines();
    update();
}

void DesignCanvas::showTool() {
    if (document_.armedKind() && !document_.runMode())
        setCursor(Qt::CrossCursor);
    else
        unsetCursor();
}

void DesignCanvas::selectClicked(zrn::ControlId id, Qt::KeyboardModifiers modifiers) {
    if (document_.runMode()) return;
    if (auto* radio = qobject_cast<QRadioButton*>(widgetFor(id))) radio->setChecked(false);
    if (modifiers & (Qt::ControlModifier | Qt::ShiftModifier))
        document_.toggleSelected(id);
    else
        document_.select(id);
}

bool DesignCanvas::isShownSelection(zrn::ControlId id) const {
    return document_.isSelected(id) && !document_.panelShowsWindow();
}

void DesignCanvas::controlDoubleClicked(zrn::ControlId id) {
    if (document_.runMode()) return;
    document_.select(id);
    if (!editCaption(id)) emit codeWanted(id);
}

void DesignCanvas::createAtNextFreePlace() { band_->createAtNextFreePlace(); }

bool DesignCanvas::editCaption(zrn::ControlId id) {
    if (document_.runMode() || !zrn::kindInfo(id.kind).hasCaption) return false;
    captionEditor().start(id, widgetFor(id));
    return captionEditor().editing();
}

CaptionEditor& DesignCanvas::captionEditor() {
    // Made at the first edit: a hidden field would still take the design's
    // font, and look it up, whenever the canvas's font changes.
    if (!captionEditor_) {
        captionEditor_ = new CaptionEditor(document_, this);
        connect(captionEditor_, &CaptionEditor::finished, this, [this] { setFocus(Qt::OtherFocusReason); });
    }
    return *captionEditor_;
}

bool DesignCanvas::isCaptionEditor(const QWidget* widget) const { return widget && widget == captionEditor_; }

void DesignCanvas::commitCaptionEdit() {
    if (captionEditor_) captionEditor_->commit();
}

void DesignCanvas::controlContextMenu(zrn::ControlId id, QPoint globalPos) {
    if (document_.runMode()) return;
    if (!isShownSelection(id)) selectClicked(id);
    emit contextMenuWanted(id, globalPos);
}

void DesignCanvas::contextMenuEvent(QContextMenuEvent* event) {
    if (document_.runMode()) return;
    // The menu key with controls selected is about them.
    const auto selected = document_.selection();
    if (event->reason() == QContextMenuEvent::Keyboard && selected && isShownSelection(*selected)) {
        if (const QWidget* widget = widgetFor(*selected)) {
            emit contextMenuWanted(selected, mapToGlobal(widget->geometry().center()));
            return;
        }
    }
    emit contextMenuWanted(std::nullopt, event->globalPos());
}

void DesignCanvas::deleteSelection(bool byKey) {
    SelectionEdits::deleteSelected(document_, byKey ? zrn::DeleteWay::DeleteKey : zrn::DeleteWay::Command);
    setFocus(Qt::OtherFocusReason);
}

zrn::TwipsRect DesignCanvas::clientArea() const {
    const float strip = document_.design().menuStripShown ? zrn::kMenuStripTwips : 0.0f;
    return {0, strip, static_cast<float>(width() * zrn::kTwipsPerPixel),
            static_cast<float>(height() * zrn::kTwipsPerPixel) - strip};
}

std::optional<zrn::TwipsPoint> DesignCanvas::pointerTwips() const {
    const QPoint at = mapFromGlobal(QCursor::pos());
    if (!rect().contains(at) || !isVisible()) return std::nullopt;
    return zrn::TwipsPoint{static_cast<float>(at.x() * zrn::kTwipsPerPixel),
                           static_cast<float>(at.y() * zrn::kTwipsPerPixel)};
}

void DesignCanvas::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const std::int32_t background = document_.design().backColor;
    painter.fillRect(rect(), toQColor(background));
    if (gridShown_) {
        // As far as the screen reaches, and one pixel more for the dots on
        // its last row and column.
        const QSize screenGrid = gridSize() + QSize(1, 1);
        painter.drawTiledPixmap(QRect(QPoint(0, 0), screenGrid).intersected(rect()),
                                grid_.forColor(gridDotColor(background), devicePixelRatioF(), screenGrid));
    }
    if (!outlines_.isEmpty()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DashLine));
        for (const auto id : SelectionEdits::shownSelection(document_))
            if (const QWidget* widget = widgetFor(id)) painter.drawRect(outlineOf(widget->geometry()));
    }
    if (band_->visible()) {
        // Inverting keeps the band visible on any background.
        painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        painter.setPen(QPen(Qt::white, 1));
        painter.drawRect(band_->rect());
    }
}

QSize DesignCanvas::gridSize() const { return screen() ? screen()->size() : QSize(1024, 768); }

void DesignCanvas::mousePressEvent(QMouseEvent* event) {
    event->accept();
    band_->press(event->position().toPoint(), event->button(), event->modifiers());
}

void DesignCanvas::mouseMoveEvent(QMouseEvent* event) { band_->move(event->position().toPoint(), event->buttons()); }

void DesignCanvas::mouseReleaseEvent(QMouseEvent* event) {
    band_->release(event->position().toPoint(), event->button(), event->buttons());
}

void DesignCanvas::keyPressEvent(QKeyEvent* event) {
    if (!keys_->keyPress(event)) QWidget::keyPressEvent(event);
}

// The frame is an MDI sub-window, which would keep Tab inside itself, where
// the canvas is the only stop: Tab and Shift+Tab go on along the main
// window's chain (the toolbox and the property panel) instead.
bool DesignCanvas::focusNextPrevChild(bool next) {
    QWidget* candidate = this;
    for (;;) {
        candidate = next ? candidate->nextInFocusChain() : candidate->previousInFocusChain();
        if (candidate == this) return false;
        const bool takesTab = (candidate->focusPolicy() & Qt::TabFocus) && candidate->isEnabled() &&
                              candidate->isVisibleTo(window()) && candidate->window() == window();
        if (takesTab && !isAncestorOf(candidate) && !candidate->isAncestorOf(this)) break;
    }
    candidate->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

bool DesignCanvas::drawBandFrom(QObject* child, QMouseEvent* event) {
    auto* widget = qobject_cast<QWidget*>(child);
    if (!widget) return false;
    const QPoint at = widget->mapTo(this, event->position().toPoint());
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            band_->press(at, event->button(), event->modifiers());
            break;
        case QEvent::MouseMove:
            band_->move(at, event->buttons());
            break;
        default:
            band_->release(at, event->button(), event->buttons());
            break;
    }
    return true;
}
