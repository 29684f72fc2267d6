#include "frmDesigner.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QScreen>
#include <cmath>
#include <utility>

#include "CanvasWidgets.h"
#include "ColorMapping.h"
#include "ControlGestures.h"
#include "DesignerSubWindow.h"
#include "MenuPreviewStrip.h"
#include "SelectionHandles.h"
#include "model/DesignEdits.h"
#include "model/Units.h"

namespace {

zrn::TwipsRect rectOf(const zrn::PlacedControl& control) {
    return {control.left, control.top, control.width, control.height};
}

}  // namespace

frmDesigner::frmDesigner(DesignDocument& document, QWidget* parent)
    : QWidget(parent),
      document_(document),
      gestures_(new ControlGestures(*this, document, this)),
      handles_(std::make_unique<SelectionHandles>(this)),
      strip_(new MenuPreviewStrip(this)) {
    setObjectName(QStringLiteral("frmDesigner"));
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Clicks on the background take the focus away from placed controls.
    setFocusPolicy(Qt::ClickFocus);
    widgets_ = std::make_unique<CanvasWidgets>(
        this, gestures_,
        [this](zrn::ControlId id, const QString& text) {
            document_.edit(QStringLiteral("Type in %1").arg(DesignDocument::nameOf(id)),
                           [id, &text](zrn::Design& design) { return zrn::setControlText(design, id, text.toStdString()); },
                           DesignChange::ofControl(id), id, DesignDocument::kTypingMergeKey);
        },
        [this](const QString& message) { document_.reportRefusal(message); });
    for (int i = 0; i < zrn::kHandleCount; ++i) {
        SizingHandle* handle = handles_->handle(i);
        connect(handle, &SizingHandle::pressed, gestures_, &ControlGestures::handlePressed);
        connect(handle, &SizingHandle::moved, gestures_, &ControlGestures::handleMoved);
        connect(handle, &SizingHandle::released, gestures_, &ControlGestures::handleReleased);
    }
    handles_->setVisible(false);
    connect(&document_, &DesignDocument::changed, this, &frmDesigner::designChanged);
    connect(&document_, &DesignDocument::selectionChanged, this, &frmDesigner::showSelection);
    connect(&document_, &DesignDocument::modesChanged, this, &frmDesigner::showModes);
    connect(&document_, &DesignDocument::toolChanged, this, &frmDesigner::showTool);
}

frmDesigner::~frmDesigner() = default;

void frmDesigner::designChanged(const DesignChange& change) {
    const zrn::Design& design = document_.design();
    const bool structure = change.everything ? widgets_->reconcileAll(design)
                                             : widgets_->reconcile(design, change.controls);
    if (change.everything || change.window) showWindow();
    if (structure) {
        // Raised once for all the new widgets, not once per widget.
        strip_->raise();
        handles_->raise();
    }
    showSelection();
}

void frmDesigner::showWindow() {
    const zrn::Design& design = document_.design();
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

QWidget* frmDesigner::widgetFor(zrn::ControlId id) const { return widgets_->widgetFor(id); }

std::optional<zrn::ControlId> frmDesigner::controlAt(QObject* object) const { return widgets_->controlAt(object); }

void frmDesigner::showLive(zrn::ControlId id, const zrn::PlacedControl& shown) {
    widgets_->showGeometry(id, shown);
    if (handles_->visible()) handles_->placeAround(rectOf(shown));
}

void frmDesigner::showSelectedAgain(zrn::ControlId id) {
    widgets_->reconcile(document_.design(), {id});
    showSelection();
}

void frmDesigner::ShowHandles(bool show) { handles_->setVisible(show && !document_.lockControls()); }

void frmDesigner::showSelection() {
    const zrn::PlacedControl* selected = document_.selectedControl();
    if (!selected || document_.panelShowsWindow() || document_.runMode()) {
        ShowHandles(false);
        return;
    }
    handles_->placeAround(rectOf(*selected));
    ShowHandles(true);
}

void frmDesigner::showModes() {
    gridShown_ = !document_.runMode();
    if (document_.runMode()) {
        unsetCursor();
        ShowHandles(false);
    }
    if (document_.lockControls()) ShowHandles(false);
    update();
}

void frmDesigner::showTool() {
    if (document_.armedKind() && !document_.runMode())
        setCursor(Qt::CrossCursor);
    else
        unsetCursor();
}

void frmDesigner::selectClicked(zrn::ControlId id) {
    if (document_.runMode()) return;
    if (auto* radio = qobject_cast<QRadioButton*>(widgetFor(id))) radio->setChecked(false);
    document_.select(id);
}

bool frmDesigner::isShownSelection(zrn::ControlId id) const {
    return document_.selection() == id && !document_.panelShowsWindow();
}

void frmDesigner::deleteControl(zrn::ControlId id, bool byKey) {
    document_.edit(QStringLiteral("Delete %1").arg(DesignDocument::nameOf(id)),
                   [id, byKey](zrn::Design& design) {
                       return zrn::deleteControl(design, id, byKey ? zrn::DeleteWay::DeleteKey : zrn::DeleteWay::Command);
                   },
                   DesignChange::ofControlAndWindow(id), id);
    setFocus(Qt::OtherFocusReason);
}

QPointF frmDesigner::twipsAt(const QPoint& pixels) const {
    return QPointF(pixels.x() * zrn::kTwipsPerPixel, pixels.y() * zrn::kTwipsPerPixel);
}

void frmDesigner::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const std::int32_t background = document_.design().backColor;
    painter.fillRect(rect(), toQColor(background));
    if (gridShown_) {
        const QSize screenSize = screen() ? screen()->size() : QSize(1024, 768);
        painter.drawPixmap(0, 0, grid_.forColor(gridDotColor(background), screenSize));
    }
    if (bandVisible_) {
        // Inverting keeps the band visible on any background.
        painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        painter.setPen(QPen(Qt::white, 1));
        const QRectF band(anchor_ / zrn::kTwipsPerPixel, bandCorner_ / zrn::kTwipsPerPixel);
        painter.drawRect(band.normalized().toRect());
    }
}

void frmDesigner::mousePressEvent(QMouseEvent* event) {
    event->accept();
    bandPress(event->position().toPoint(), event->button());
}

void frmDesigner::mouseMoveEvent(QMouseEvent* event) { bandMove(event->position().toPoint(), event->buttons()); }

void frmDesigner::mouseReleaseEvent(QMouseEvent* event) {
    bandRelease(event->position().toPoint(), event->button(), event->buttons());
}

bool frmDesigner::drawBandFrom(QObject* child, QMouseEvent* event) {
    auto* widget = qobject_cast<QWidget*>(child);
    if (!widget) return false;
    const QPoint at = widget->mapTo(this, event->position().toPoint());
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        bandPress(at, event->button());
        break;
    case QEvent::MouseMove:
        bandMove(at, event->buttons());
        break;
    default:
        bandRelease(at, event->button(), event->buttons());
        break;
    }
    return true;
}

void frmDesigner::bandPress(QPoint at, Qt::MouseButton button) {
    if (document_.runMode()) return;
    if (button == Qt::LeftButton) setFocus(Qt::MouseFocusReason);
    // The menu strip is a picture of the window's menu bar, not canvas.
    pressedOnCanvas_ = !(strip_->isVisible() && strip_->geometry().contains(at));
    if (!pressedOnCanvas_) return;
    anchor_ = bandCorner_ = twipsAt(at);
    bandDrawn_ = false;
}

void frmDesigner::bandMove(QPoint at, Qt::MouseButtons buttons) {
    if (buttons != Qt::LeftButton || !pressedOnCanvas_ || cursor().shape() != Qt::CrossCursor ||
        document_.runMode())
        return;
    bandCorner_ = twipsAt(at);
    bandVisible_ = bandDrawn_ = true;
    update();
}

void frmDesigner::bandRelease(QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons) {
    const bool band = bandVisible_;
    bandVisible_ = false;
    if (band) update();
    const bool pressed = std::exchange(pressedOnCanvas_, false);
    if (!pressed) return;
    if (document_.armedKind() && !document_.runMode() && button == Qt::LeftButton) {
        // A click, or a release with no band drawn, would make a control too
        // small to see or grab.
        const QPointF moved = twipsAt(at) - anchor_;
        constexpr double kClickTwips = 3 * zrn::kTwipsPerPixel;
        createControl(!bandDrawn_ || (std::abs(moved.x()) < kClickTwips && std::abs(moved.y()) < kClickTwips));
        return;
    }
    // A press and release on the background is a click on the window itself.
    if (buttons == Qt::NoButton && rect().contains(at)) document_.showWindowInPanel();
}

void frmDesigner::createControl(bool atNaturalSize) {
    const zrn::ControlKind kind = *document_.armedKind();
    const auto index = document_.design().lowestFreeIndex(kind);
    if (!index) {
        QApplication::beep();
        return;
    }
    const zrn::ControlId id{kind, *index};
    const zrn::CreationGesture gesture{static_cast<float>(anchor_.x()), static_cast<float>(anchor_.y()),
                                       static_cast<float>(bandCorner_.x()), static_cast<float>(bandCorner_.y()),
                                       atNaturalSize};
    const bool snap = document_.snapToGrid();
    document_.edit(QStringLiteral("Draw %1").arg(DesignDocument::nameOf(id)),
                   [kind, &gesture, snap](zrn::Design& design) {
                       return zrn::createControl(design, kind, gesture, snap).has_value();
                   },
                   DesignChange::ofControl(id), id);
    document_.select(id);
    if (QWidget* widget = widgetFor(id); widget && widget->focusPolicy() != Qt::NoFocus)
        widget->setFocus(Qt::MouseFocusReason);
    document_.setTool(QStringLiteral("none"));
}
