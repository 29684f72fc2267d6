#include "frmDesigner.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QScreen>
#include <cmath>
#include <utility>

#include "ColorMapping.h"
#include "ControlGestures.h"
#include "ControlWidgets.h"
#include "DesignerSubWindow.h"
#include "MenuPreviewStrip.h"
#include "SelectionHandles.h"
#include "model/Snap.h"
#include "model/Units.h"
#include "panel/PropertyPanel.h"

namespace {

using K = zrn::ControlKind;

int keyOf(const ControlId& id) { return zrn::kindOrdinal(id.kind) * 256 + id.index; }

zrn::TwipsRect rectOf(const zrn::PlacedControl& control) {
    return {control.left, control.top, control.width, control.height};
}

// Colours a newly drawn control takes: the kind's shared background where it
// has one, and the window's text colour except where the kind keeps its own
// (a new combobox and listbox write in black until the colour is chosen).
void giveCreationColors(zrn::PlacedControl& control, zrn::Design& design) {
    const std::int32_t* shared = design.sharedBackColor(control.kind);
    control.backColor = shared ? *shared : zrn::kButtonFace;
    const bool ownTextColour = control.kind == K::GraphicBox || control.kind == K::Button ||
                               control.kind == K::BmpButton || control.kind == K::ComboBox ||
                               control.kind == K::ListBox;
    control.foreColor = ownTextColour ? zrn::kBlack : design.foregroundColor;
}

// The colour settings that deleting a kind's first default-named control
// puts back to white.
std::int32_t* colourResetBy(const zrn::PlacedControl& control, zrn::Design& design) {
    if (control.text == "comboBox1") return &design.comboboxColor;
    if (control.text == "ListBox1") return &design.listboxColor;
    if (control.text == "TextBox1") return &design.textboxColor;
    if (control.text == "TextEditor1") return &design.texteditorColor;
    return nullptr;
}

bool carriesText(K kind) {
    return kind == K::GroupBox || kind == K::StaticText || kind == K::TextBox ||
           kind == K::ComboBox || kind == K::ListBox || kind == K::TextEditor;
}

}  // namespace

frmDesigner::frmDesigner(DesignSession& session, QWidget* parent)
    : QWidget(parent),
      session_(session),
      gestures_(new ControlGestures(*this, session, this)),
      handles_(new SelectionHandles(this)),
      strip_(new MenuPreviewStrip(this)) {
    setObjectName(QStringLiteral("frmDesigner"));
    setMouseTracking(true);
    // Clicks on the background take the focus away from placed controls.
    setFocusPolicy(Qt::ClickFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    for (int i = 0; i < zrn::kHandleCount; ++i) {
        SizingHandle* handle = handles_->handle(i);
        connect(handle, &SizingHandle::pressed, gestures_, &ControlGestures::handlePressed);
        connect(handle, &SizingHandle::moved, gestures_, &ControlGestures::handleMoved);
        connect(handle, &SizingHandle::released, gestures_, &ControlGestures::handleReleased);
    }
}

frmDesigner::~frmDesigner() { delete handles_; }

QString frmDesigner::kindWord(zrn::ControlKind kind) {
    return QString::fromLatin1(zrn::kindInfo(kind).statement.data(),
                               static_cast<int>(zrn::kindInfo(kind).statement.size()));
}

void frmDesigner::load() {
    clearControls();
    session_.SelectedControl.reset();
    handles_->setVisible(false);
    for (const auto& control : session_.design.controls) createWidget(control);
    if (session_.design.menuStripShown)
        strip_->showTitles(session_.design);
    else
        strip_->clearTitles();
    showWindowSize();
    showCaption();
    DrawGrid();
    showProperties(QStringLiteral("frm"));
}

void frmDesigner::clearControls() {
    for (QWidget* widget : std::as_const(widgets_)) {
        widget->hide();
        widget->deleteLater();
    }
    widgets_.clear();
}

QWidget* frmDesigner::createWidget(const zrn::PlacedControl& control) {
    const ControlId id{control.kind, control.index};
    QWidget* widget = ControlWidgets::create(
        control.kind, this,
        [this, id](const QString& text) {
            if (auto* placed = session_.control(id)) placed->text = text.toStdString();
        },
        [this](const QString& message) { session_.reportRefusal(message); });
    widget->setProperty("zrnKind", zrn::kindOrdinal(control.kind));
    widget->setProperty("zrnIndex", control.index);
    if (control.kind == K::GraphicBox) widget->setFocusPolicy(Qt::ClickFocus);
    if (control.kind == K::GroupBox) widget->setFocusPolicy(Qt::NoFocus);
    widgets_.insert(keyOf(id), widget);
    gestures_->watch(widget);
    showControl(id);
    widget->show();
    strip_->raise();
    handles_->raise();
    return widget;
}

QWidget* frmDesigner::widgetFor(const ControlId& id) const { return widgets_.value(keyOf(id)); }

std::optional<ControlId> frmDesigner::controlAt(QObject* object) const {
    for (; object && object != this; object = object->parent()) {
        const QVariant kind = object->property("zrnKind");
        if (kind.isValid())
            return ControlId{static_cast<K>(kind.toInt()), object->property("zrnIndex").toInt()};
    }
    return std::nullopt;
}

void frmDesigner::showControl(const ControlId& id) {
    QWidget* widget = widgetFor(id);
    const zrn::PlacedControl* control = session_.control(id);
    if (!widget || !control) return;
    ControlWidgets::showGeometry(widget, *control);
    ControlWidgets::showText(widget, *control);
    ControlWidgets::showColors(widget, *control);
    if (id.kind == K::BmpButton)
        ControlWidgets::showBitmap(widget, QString::fromStdString(session_.design.bitmapFor(id.index)));
}

void frmDesigner::showControlPosition(const ControlId& id) {
    QWidget* widget = widgetFor(id);
    const zrn::PlacedControl* control = session_.control(id);
    if (widget && control) ControlWidgets::showGeometry(widget, *control);
}

void frmDesigner::showAllControlColors() {
    for (const auto& control : session_.design.controls)
        if (QWidget* widget = widgetFor({control.kind, control.index}))
            ControlWidgets::showColors(widget, control);
    update();
}

void frmDesigner::showWindowSize() {
    if (frame_) frame_->showModelSize();
}

void frmDesigner::showCaption() {
    if (frame_) frame_->setWindowTitle(QString::fromStdString(session_.design.caption));
}

void frmDesigner::DrawGrid() {
    gridShown_ = true;
    update();
}

void frmDesigner::eraseGrid() {
    gridShown_ = false;
    update();
}

void frmDesigner::placeHandles(const ControlId& id) {
    const zrn::PlacedControl* control = session_.control(id);
    if (!control) return;
    handles_->placeAround(rectOf(*control));
    if (QWidget* widget = widgetFor(id)) widget->setCursor(Qt::SizeAllCursor);
    session_.SelectedControl = id;
}

void frmDesigner::ShowHandles(bool show) {
    if (show && session_.lockControls()) return;
    handles_->setVisible(show);
}

void frmDesigner::showProperties(const QString& kindWord) {
    if (panel_) panel_->showProperties(kindWord);
}

void frmDesigner::selectClicked(const ControlId& id) {
    if (session_.runMode()) return;
    placeHandles(id);
    ShowHandles(true);
    if (auto* radio = qobject_cast<QRadioButton*>(widgetFor(id))) radio->setChecked(false);
    showProperties(kindWord(id.kind));
}

void frmDesigner::selectAfterGesture(const ControlId& id) {
    placeHandles(id);
    ShowHandles(true);
    if (panel_) panel_->showSelectionGeometry();
}

void frmDesigner::showShiftedDesign() {
    for (const auto& control : session_.design.controls) showControlPosition({control.kind, control.index});
    showWindowSize();
    if (auto* selected = session_.selectedControl()) handles_->placeAround(rectOf(*selected));
}

void frmDesigner::showMenu() {
    zrn::showMenu(session_.design);
    strip_->showTitles(session_.design);
    showShiftedDesign();
}

void frmDesigner::removeMenu() {
    if (!session_.design.menuStripShown) return;
    zrn::removeMenu(session_.design);
    strip_->clearTitles();
    showShiftedDesign();
}

void frmDesigner::setCrosshair(bool armed) {
    if (armed)
        setCursor(Qt::CrossCursor);
    else
        unsetCursor();
}

void frmDesigner::deleteControl(const ControlId& id, bool byKey) {
    zrn::PlacedControl* control = session_.control(id);
    if (!control) return;
    // The command knows all four resets; the Delete key only the combobox's.
    if (std::int32_t* setting = carriesText(id.kind) ? colourResetBy(*control, session_.design) : nullptr;
        setting && (!byKey || (id.kind == K::ComboBox && setting == &session_.design.comboboxColor)))
        *setting = zrn::kWhite;
    if (id.kind == K::BmpButton && id.index < zrn::kBitmapSlots)
        session_.design.bmpButtonPictures[static_cast<size_t>(id.index)].clear();
    auto& controls = session_.design.controls;
    controls.erase(controls.begin() + (control - controls.data()));
    if (QWidget* widget = widgets_.take(keyOf(id))) {
        widget->hide();
        widget->deleteLater();
    }
    ShowHandles(false);
    if (session_.SelectedControl == id) session_.SelectedControl.reset();
    showProperties(QStringLiteral("frm"));
    setFocus(Qt::OtherFocusReason);
}

bool frmDesigner::isShownSelection(const ControlId& id) const {
    if (session_.SelectedControl != id || !panel_) return false;
    const std::string_view arrayName = zrn::kindInfo(id.kind).arrayName;
    return panel_->shownName() ==
           QLatin1String(arrayName.data(), static_cast<qsizetype>(arrayName.size()));
}

QPointF frmDesigner::twipsAt(const QPoint& pixels) const {
    return QPointF(pixels.x() * zrn::kTwipsPerPixel, pixels.y() * zrn::kTwipsPerPixel);
}

void frmDesigner::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const std::int32_t background = session_.design.backColor;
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

void frmDesigner::mouseMoveEvent(QMouseEvent* event) {
    bandMove(event->position().toPoint(), event->buttons());
}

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
    if (session_.runMode()) return;
    if (button == Qt::LeftButton) setFocus(Qt::MouseFocusReason);
    // The menu strip is a picture of the window's menu bar, not canvas.
    pressedOnCanvas_ = !(strip_->isVisible() && strip_->geometry().contains(at));
    if (!pressedOnCanvas_) return;
    anchor_ = bandCorner_ = twipsAt(at);
    bandDrawn_ = false;
}

void frmDesigner::bandMove(QPoint at, Qt::MouseButtons buttons) {
    if (buttons == Qt::LeftButton && pressedOnCanvas_ && cursor().shape() == Qt::CrossCursor &&
        !session_.runMode()) {
        bandCorner_ = twipsAt(at);
        bandVisible_ = bandDrawn_ = true;
        update();
    }
    if (resetToolbox_) resetToolbox_();
}

void frmDesigner::bandRelease(QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons) {
    const bool band = bandVisible_;
    bandVisible_ = false;
    if (band) update();
    const bool pressed = std::exchange(pressedOnCanvas_, false);
    if (!pressed) return;
    if (toolArmed() && !session_.runMode() && button == Qt::LeftButton) {
        // A click, or a release with no band drawn, would make a control too
        // small to see or grab.
        const QPointF moved = twipsAt(at) - anchor_;
        constexpr double kClickTwips = 3 * zrn::kTwipsPerPixel;
        createControl(!bandDrawn_ || (std::abs(moved.x()) < kClickTwips && std::abs(moved.y()) < kClickTwips));
        return;
    }
    // A press and release on the background is a click on the window itself.
    if (buttons == Qt::NoButton && rect().contains(at)) {
        ShowHandles(false);
        showProperties(QStringLiteral("frm"));
    }
}

bool frmDesigner::toolArmed() const {
    return zrn::kindFromToolName(session_.currentControlFlg.toStdString()).has_value();
}

void frmDesigner::createControl(bool atNaturalSize) {
    const K kind = *zrn::kindFromToolName(session_.currentControlFlg.toStdString());
    const auto index = session_.design.lowestFreeIndex(kind);
    if (!index) {
        QApplication::beep();
        return;
    }
    const zrn::ControlKindInfo& info = zrn::kindInfo(kind);
    zrn::PlacedControl control;
    control.kind = kind;
    control.index = *index;
    control.left = static_cast<float>(std::min(anchor_.x(), bandCorner_.x()));
    control.top = static_cast<float>(std::min(anchor_.y(), bandCorner_.y()));
    if (atNaturalSize) {
        control.left = static_cast<float>(anchor_.x());
        control.top = static_cast<float>(anchor_.y());
        control.width = static_cast<float>(info.naturalWidthTwips);
        control.height = static_cast<float>(info.naturalHeightTwips);
    } else {
        control.width = info.fixedWidthTwips ? static_cast<float>(info.fixedWidthTwips)
                                             : static_cast<float>(std::abs(bandCorner_.x() - anchor_.x()));
        control.height = info.fixedHeightTwips ? static_cast<float>(info.fixedHeightTwips)
                                               : static_cast<float>(std::abs(bandCorner_.y() - anchor_.y()));
    }
    if (!info.creationText.empty()) control.text = std::string(info.creationText) + std::to_string(*index);
    giveCreationColors(control, session_.design);
    if (session_.snapToGrid()) {
        zrn::SnapTo(control);
    }
    session_.design.controls.push_back(control);
    const ControlId id{kind, *index};
    QWidget* widget = createWidget(control);

    placeHandles(id);
    ShowHandles(true);
    showProperties(kindWord(kind));
    if (widget->focusPolicy() != Qt::NoFocus) widget->setFocus(Qt::MouseFocusReason);
    session_.currentControlFlg = QStringLiteral("none");
    setCrosshair(false);
    if (resetToolbox_) resetToolbox_();
}
