#include "PropertyPanel.h"

#include <QComboBox>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include "HeadingLabel.h"
#include "PanelLayout.h"
#include "app/SavableTextValidator.h"
#include "app/platform/Dialogs.h"
#include "canvas/ControlWidgets.h"
#include "canvas/frmDesigner.h"
#include "model/Colors.h"
#include "model/WindowTypes.h"

namespace {

using K = zrn::ControlKind;

const QString kMainForm = QStringLiteral("Main Form");

constexpr int kViewportWidthTwips = kStripBoxWidthTwips - 155;
constexpr int kScrollBarLeftTwips = kViewportWidthTwips - 220;
constexpr int kFieldWidthTwips = kScrollBarLeftTwips - 105;

// A field's label sits above it and reaches to the scroll bar, never under it.
void captionAbove(QWidget* field, const char* text) {
    auto* caption = new QLabel(QString::fromLatin1(text), field->parentWidget());
    const int right = kScrollBarLeftTwips / zrn::kTwipsPerPixel - 2;
    const int height = caption->sizeHint().height();
    caption->setGeometry(field->x(), field->y() - height - 1, right - field->x(), height);
}

QString pixelText(double twips) { return QString::number(ControlWidgets::pixels(zrn::roundHalfEven(twips))); }

QString colorName(std::int32_t value) { return QString::fromStdString(zrn::colorValueToName(value)); }

bool hasForeColor(K kind) { return kind != K::Button && kind != K::BmpButton; }

}  // namespace

PropertyPanel::PropertyPanel(DesignSession& session, Dialogs& dialogs, QWidget* parent)
    : QFrame(parent), session_(session), dialogs_(dialogs) {
    setObjectName(QStringLiteral("Frame2"));
    setFrameStyle(QFrame::Box | QFrame::Sunken);
    setFixedSize(twipsRect(0, 0, kStripBoxWidthTwips, 4290).size());
    makeHeadingLabel(QStringLiteral("Properties"), this)->setGeometry(twipsRect(120, 240, kStripBoxWidthTwips - 240, 270));

    auto* viewport = new QWidget(this);
    viewport->setObjectName(QStringLiteral("Picture1_0"));
    viewport->setGeometry(twipsRect(80, 570, kViewportWidthTwips, 3630));
    auto* inner = new QWidget(viewport);
    inner->setObjectName(QStringLiteral("Picture1_1"));
    inner->setGeometry(twipsRect(0, 0, kViewportWidthTwips, 6180));
    VScroll1_ = new QScrollBar(Qt::Vertical, viewport);
    VScroll1_->setObjectName(QStringLiteral("VScroll1"));
    VScroll1_->setGeometry(twipsRect(kScrollBarLeftTwips, 0, 200, 3600));
    VScroll1_->setRange(0, 2500);
    VScroll1_->setSingleStep(100);
    VScroll1_->setPageStep(500);
    connect(VScroll1_, &QScrollBar::valueChanged, inner,
            [inner](int value) { inner->move(0, -value / zrn::kTwipsPerPixel); });
    buildFields(inner);
    VScroll1_->raise();
}

void PropertyPanel::buildFields(QWidget* inner) {
    auto field = [inner](const char* name, const char* label, QRect at, bool readOnly) {
        auto* box = new QLineEdit(inner);
        box->setObjectName(QString::fromLatin1(name));
        box->setGeometry(at);
        box->setReadOnly(readOnly);
        captionAbove(box, label);
        return box;
    };
    auto list = [inner](const char* name, const char* label, QRect at) {
        auto* box = new QComboBox(inner);
        box->setObjectName(QString::fromLatin1(name));
        box->setGeometry(at);
        captionAbove(box, label);
        return box;
    };
    cntrlName_ = field("cntrlName", "Control Name", twipsRect(20, 240, kFieldWidthTwips, 285), true);
    captionP_ = field("captionP", "Text", twipsRect(20, 780, kFieldWidthTwips, 285), false);
    leftP_ = field("leftP", "Left", twipsRect(20, 1320, 680, 285), true);
    topP_ = field("topP", "Top", twipsRect(20, 1880, 680, 285), true);
    heightP_ = field("heightP", "Height", twipsRect(20, 2400, 680, 285), true);
    widthP_ = field("widthP", "Width", twipsRect(20, 2960, 680, 285), true);
    winTypeP_ = list("winTypeP", "Window Type", twipsRect(0, 3525, kFieldWidthTwips + 20, 360));
    fgP_ = list("fgP", "ForeGround Color", twipsRect(0, 4170, kFieldWidthTwips + 20, 315));
    bgP_ = list("bgP", "BackGround Color", twipsRect(0, 4760, kFieldWidthTwips + 20, 315));
    fontP_ = new QPushButton(QStringLiteral("Font"), inner);
    fontP_->setObjectName(QStringLiteral("fontP"));
    fontP_->setGeometry(twipsRect(120, 5130, 1500, 375));
    BmpP_ = new QPushButton(QStringLiteral("BMP Btn Pic"), inner);
    BmpP_->setObjectName(QStringLiteral("BmpP"));
    BmpP_->setGeometry(twipsRect(120, 5640, 1500, 375));

    QPalette white = fgP_->palette();
    white.setColor(QPalette::Base, Qt::white);
    fgP_->setPalette(white);

    captionP_->setValidator(new SavableTextValidator(
        zrn::TextPlace::Caption, [this](const QString& message) { session_.reportRefusal(message); },
        captionP_));
    connect(captionP_, &QLineEdit::textChanged, this, &PropertyPanel::captionChanged);
    connect(fgP_, &QComboBox::textActivated, this, &PropertyPanel::foregroundChosen);
    connect(bgP_, &QComboBox::textActivated, this, &PropertyPanel::backgroundChosen);
    connect(winTypeP_, &QComboBox::textActivated, this, &PropertyPanel::windowTypeChosen);
    connect(fontP_, &QPushButton::clicked, this, &PropertyPanel::chooseFont);
    connect(BmpP_, &QPushButton::clicked, this, &PropertyPanel::chooseBitmap);
}

void PropertyPanel::fillLists() {
    QFont listFont = winTypeP_->font();
    listFont.setPointSize(9);
    winTypeP_->setFont(listFont);
    for (const auto type : zrn::kWindowTypes)
        winTypeP_->addItem(QString::fromLatin1(type.data(), static_cast<int>(type.size())));
    for (QComboBox* colours : {fgP_, bgP_})
        for (const auto& entry : zrn::namedColors())
            colours->addItem(QString::fromLatin1(entry.name.data(), static_cast<int>(entry.name.size())));
    winTypeP_->setCurrentIndex(-1);
    fgP_->setCurrentIndex(-1);
    bgP_->setCurrentIndex(-1);
}

QString PropertyPanel::shownName() const { return cntrlName_->text(); }

void PropertyPanel::showProperties(const QString& kindWord) {
    cntrlName_->clear();
    captionP_->clear();
    for (QComboBox* list : {winTypeP_, fgP_, bgP_}) {
        list->setCurrentIndex(-1);
        list->setEnabled(true);
    }
    fontP_->setFont(QFont(QStringLiteral("MS Sans Serif")));
    fontP_->setEnabled(true);
    captionP_->setEnabled(true);
    BmpP_->setEnabled(false);

    const zrn::Design& design = session_.design;
    if (kindWord == QLatin1String("frm")) {
        cntrlName_->setText(kMainForm);
        winTypeP_->setCurrentText(QString::fromStdString(design.winType));
        // The canvas window always stands at the document area's corner.
        leftP_->setText(QStringLiteral("0"));
        topP_->setText(QStringLiteral("0"));
        heightP_->setText(pixelText(design.height));
        widthP_->setText(pixelText(design.width));
        captionP_->setText(QString::fromStdString(design.caption));
        bgP_->setCurrentText(colorName(design.backColor));
        fgP_->setCurrentText(colorName(design.foregroundColor));
        fontP_->setFont(QFont(QString::fromStdString(design.fontName)));
        captionP_->setCursorPosition(0);
        return;
    }
    winTypeP_->setEnabled(false);
    fgP_->setEnabled(false);
    fontP_->setEnabled(false);
    const zrn::PlacedControl* control = session_.selectedControl();
    if (!control) return;
    cntrlName_->setText(QString::fromLatin1(zrn::kindInfo(control->kind).arrayName.data()));
    cntrlName_->setCursorPosition(0);
    showControlGeometry(*control);
    switch (control->kind) {
    case K::ListBox:
    case K::ComboBox:
    case K::TextBox:
    case K::TextEditor:
    case K::GraphicBox:
        captionP_->setEnabled(false);
        bgP_->setCurrentText(colorName(control->backColor));
        break;
    case K::StaticText:
    case K::Button:
    case K::RadioButton:
    case K::CheckBox:
    case K::GroupBox:
        captionP_->setText(QString::fromStdString(control->text));
        captionP_->setCursorPosition(0);
        bgP_->setEnabled(false);
        break;
    case K::BmpButton:
        captionP_->setEnabled(false);
        bgP_->setEnabled(false);
        BmpP_->setEnabled(true);
        break;
    }
}

void PropertyPanel::showControlGeometry(const zrn::PlacedControl& control) {
    const float strip = session_.hasMenuBar() ? zrn::kMenuStripTwips : 0.0f;
    leftP_->setText(pixelText(control.left));
    topP_->setText(pixelText(control.top - strip));
    heightP_->setText(pixelText(control.height));
    widthP_->setText(pixelText(control.width));
}

void PropertyPanel::showSelectionGeometry() {
    if (shownName() == kMainForm || shownName().isEmpty()) return;
    if (const zrn::PlacedControl* control = session_.selectedControl()) showControlGeometry(*control);
}

void PropertyPanel::showCanvasSize(float widthTwips, float heightTwips) {
    heightP_->setText(pixelText(heightTwips));
    widthP_->setText(pixelText(widthTwips));
}

void PropertyPanel::captionChanged(const QString& text) {
    const QString shown = shownName();
    if (shown == kMainForm) {
        session_.design.caption = text.toStdString();
        if (canvas_) canvas_->showCaption();
        return;
    }
    static const QStringList captioned{QStringLiteral("statictext"), QStringLiteral("commandbutton"),
                                       QStringLiteral("checkbox"), QStringLiteral("radiobutton"),
                                       QStringLiteral("groupbox")};
    if (!captioned.contains(shown)) return;
    zrn::PlacedControl* control = session_.selectedControl();
    if (!control) return;
    control->text = text.toStdString();
    if (canvas_) canvas_->showControl(*session_.SelectedControl);
}

void PropertyPanel::foregroundChosen(const QString& name) {
    const std::int32_t value = zrn::colorNameToValue(name.toStdString());
    session_.design.foregroundColor = value;
    for (auto& control : session_.design.controls)
        if (hasForeColor(control.kind)) control.foreColor = value;
    if (canvas_) canvas_->showAllControlColors();
}

void PropertyPanel::backgroundChosen(const QString& name) {
    const std::int32_t value = zrn::colorNameToValue(name.toStdString());
    const QString shown = shownName();
    zrn::Design& design = session_.design;
    if (shown == kMainForm) {
        design.backColor = value;
        // These kinds always show the window's background.
        for (auto& control : design.controls)
            if (control.kind == K::StaticText || control.kind == K::RadioButton ||
                control.kind == K::CheckBox || control.kind == K::GroupBox)
                control.backColor = value;
        if (canvas_) {
            canvas_->DrawGrid();
            canvas_->showAllControlColors();
        }
        return;
    }
    const auto kind = zrn::kindFromArrayName(shown.toStdString());
    if (!kind) return;
    if (std::int32_t* shared = design.sharedBackColor(*kind)) {
        *shared = value;
        setKindBackColor(*kind, value);
        return;
    }
    if (*kind == K::GraphicBox) {
        if (zrn::PlacedControl* control = session_.selectedControl()) {
            control->backColor = value;
            if (canvas_) canvas_->showControl(*session_.SelectedControl);
        }
    }
}

void PropertyPanel::setKindBackColor(zrn::ControlKind kind, std::int32_t color) {
    for (auto& control : session_.design.controls)
        if (control.kind == kind) control.backColor = color;
    if (canvas_) canvas_->showAllControlColors();
}

void PropertyPanel::windowTypeChosen(const QString& type) {
    if (shownName() == kMainForm) session_.design.winType = type.toStdString();
}

void PropertyPanel::chooseFont() {
    const auto family = dialogs_.chooseFont(this, QString::fromStdString(session_.design.fontName));
    if (!family) return;
    session_.design.fontName = family->toStdString();
    fontP_->setFont(QFont(*family));
}

namespace {

// A picture's size in twips as a bitmap button takes it: its HIMETRIC size
// (hundredths of a millimetre, from the image's own resolution, 96 dpi when
// it has none) less 42 per cent.
QSizeF bitmapButtonSize(const QImage& image) {
    auto himetric = [](int pixels, int dotsPerMeter) {
        const double dpi = dotsPerMeter > 0 ? dotsPerMeter * 0.0254 : 96.0;
        return pixels * 2540.0 / dpi;
    };
    const double w = himetric(image.width(), image.dotsPerMeterX());
    const double h = himetric(image.height(), image.dotsPerMeterY());
    return QSizeF(w - 0.42 * w, h - 0.42 * h);
}

const QString kAttention = QStringLiteral(" Attention!");

}  // namespace

void PropertyPanel::chooseBitmap() {
    zrn::PlacedControl* control = session_.selectedControl();
    if (!control || control->kind != K::BmpButton || control->text.empty()) return;
    const ControlId id = *session_.SelectedControl;
    const QString path = dialogs_.openFileName(this, QStringLiteral("BMP Pictures (*.bmp)"));
    if (path.isEmpty()) return;

    // The slot is the number after "BMPButton" in the caption.
    const QString caption = QString::fromStdString(control->text);
    bool isNumber = false;
    const int slot = caption.mid(9).toInt(&isNumber);
    auto fatal = [this] {
        dialogs_.message(this, kAttention,
                         QStringLiteral("Fatal error of unspecified nature has occured.\n"
                                        "Please contact program author."),
                         Dialogs::Icon::Critical);
    };
    if (!isNumber || slot < 0 || slot >= zrn::kBitmapSlots) {
        fatal();
        return;
    }
    // The stored path and the empty caption go together: the button is
    // saved as a bitmap button whether or not its picture loads.
    session_.design.bmpButtonPictures[static_cast<size_t>(slot)] = path.toStdString();
    control->text.clear();
    if (!QFileInfo::exists(path)) {
        // The caption comes back, so that another picture can be chosen.
        control->text = caption.toStdString();
        dialogs_.message(this, kAttention, QStringLiteral("File does not exist!"), Dialogs::Icon::Critical);
        return;
    }
    const QImage image(path);
    if (image.isNull()) {
        if (canvas_) canvas_->showControl(id);
        fatal();
        return;
    }
    const QSizeF size = bitmapButtonSize(image);
    control->width = static_cast<float>(size.width());
    control->height = static_cast<float>(size.height());
    if (canvas_) {
        canvas_->showControl(id);
        canvas_->ShowHandles(false);
    }
    showControlGeometry(*control);
}
