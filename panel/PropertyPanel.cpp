#include "PropertyPanel.h"

#include <QApplication>
#include <QComboBox>
#include <algorithm>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>

#include "BitmapChooser.h"
#include "HeadingLabel.h"
#include "GeometryFields.h"
#include "document/ControlEdits.h"
#include "document/SelectionEdits.h"
#include "document/WindowEdits.h"
#include "gui/Dialogs.h"
#include "document/DesignDocument.h"
#include "gui/SavableTextValidator.h"
#include "gui/TwipsLayout.h"
#include "model/Colors.h"
#include "model/ControlNames.h"
#include "model/WindowFont.h"
#include "model/WindowTypes.h"

namespace {

using K = zrn::ControlKind;

constexpr int kViewportWidthTwips = kStripBoxWidthTwips - 155;
constexpr int kScrollBarLeftTwips = kViewportWidthTwips - 220;
constexpr int kFieldWidthTwips = kScrollBarLeftTwips - 105;
constexpr int kViewportTopTwips = 570;
constexpr int kViewportBottomMarginTwips = 90;
// All the fields, down to a little below the last button's bottom (6015).
constexpr int kFieldsHeightTwips = 6090;

// A field's label sits above it and reaches to the scroll bar, never under it.
// The labels are single lines of plain text in one font, all as high as the
// first: its height is measured once (laying a text out costs as much as
// drawing it) and kept in height.
void captionAbove(QWidget* field, const char* text, int& height) {
    auto* caption = new QLabel(QString::fromLatin1(text), field->parentWidget());
    const int right = kScrollBarLeftTwips / zrn::kTwipsPerPixel - 2;
    if (height == 0) height = caption->sizeHint().height();
    caption->setGeometry(field->x(), field->y() - height - 1, right - field->x(), height);
    caption->setBuddy(field);
    field->setAccessibleName(caption->text());
}

QString colorName(std::int32_t value) { return QString::fromStdString(zrn::colorValueToName(value)); }

void showText(QLineEdit* field, const QString& text) {
    // Unchanged text keeps the cursor where the user is typing.
    if (field->text() == text) return;
    field->setText(text);
    field->setCursorPosition(0);
}

}  // namespace

PropertyPanel::PropertyPanel(DesignDocument& document, Dialogs& dialogs, QWidget* parent)
    : QFrame(parent),
      document_(document),
      dialogs_(dialogs),
      bitmaps_(std::make_unique<BitmapChooser>(document, dialogs)) {
    // The object names ("Frame2", ...) are the first version's form and widget
    // names, which the tests and the stored settings find these widgets by.
    setObjectName(QStringLiteral("Frame2"));
    setFrameStyle(QFrame::Box | QFrame::Sunken);
    // As tall as the strip lets it be: the fields scroll only when the
    // window is too low to show them all.
    setFixedWidth(twipsRect(0, 0, kStripBoxWidthTwips, 0).width());
    setMinimumHeight(twipsRect(0, 0, 0, 4290).height());
    makeHeadingLabel(QStringLiteral("Properties"), this)
        ->setGeometry(twipsRect(120, 240, kStripBoxWidthTwips - 240, 270));

    viewport_ = new QWidget(this);
    viewport_->setObjectName(QStringLiteral("Picture1_0"));
    inner_ = new QWidget(viewport_);
    inner_->setObjectName(QStringLiteral("Picture1_1"));
    inner_->setGeometry(twipsRect(0, 0, kViewportWidthTwips, kFieldsHeightTwips));
    scrollBar_ = new QScrollBar(Qt::Vertical, viewport_);
    scrollBar_->setObjectName(QStringLiteral("VScroll1"));
    scrollBar_->setSingleStep(100);
    scrollBar_->setPageStep(500);
    connect(scrollBar_, &QScrollBar::valueChanged, inner_,
            [this](int value) { inner_->move(0, -value / zrn::kTwipsPerPixel); });
    fitFields();
    buildFields(inner_);
    scrollBar_->raise();
    // The keyboard brings a field it reaches into sight.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { scrollToField(now); });
    connect(&document_, &DesignDocument::changed, this, &PropertyPanel::refresh);
    connect(&document_, &DesignDocument::selectionChanged, this, &PropertyPanel::refresh);
}

PropertyPanel::~PropertyPanel() = default;

QSize PropertyPanel::sizeHint() const {
    return {width(), (kViewportTopTwips + kFieldsHeightTwips + kViewportBottomMarginTwips) / zrn::kTwipsPerPixel};
}

void PropertyPanel::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    fitFields();
}

void PropertyPanel::fitFields() {
    const int top = kViewportTopTwips / zrn::kTwipsPerPixel;
    const int shown = std::max(0, height() - top - kViewportBottomMarginTwips / zrn::kTwipsPerPixel);
    viewport_->setGeometry(80 / zrn::kTwipsPerPixel, top, kViewportWidthTwips / zrn::kTwipsPerPixel, shown);
    scrollBar_->setGeometry(kScrollBarLeftTwips / zrn::kTwipsPerPixel, 0, 200 / zrn::kTwipsPerPixel, shown);
    const int hidden = std::max(0, kFieldsHeightTwips - shown * zrn::kTwipsPerPixel);
    scrollBar_->setRange(0, hidden);
    scrollBar_->setVisible(hidden > 0);
}

void PropertyPanel::scrollToField(QWidget* field) {
    if (!field || !inner_->isAncestorOf(field) || !scrollBar_->isVisible()) return;
    const QRect at(field->mapTo(inner_, QPoint(0, 0)), field->size());
    const int value = scrollBar_->value() / zrn::kTwipsPerPixel;
    const int shown = viewport_->height();
    // Labels sit above their fields: they come into sight too.
    const int top = std::max(0, at.top() - 20);
    if (top < value)
        scrollBar_->setValue(top * zrn::kTwipsPerPixel);
    else if (at.bottom() > value + shown)
        scrollBar_->setValue((at.bottom() - shown + 4) * zrn::kTwipsPerPixel);
}

void PropertyPanel::focusFirstField() {
    window()->activateWindow();
    nameField_->setFocus(Qt::ShortcutFocusReason);
}

void PropertyPanel::buildFields(QWidget* inner) {
    int captionHeight = 0;
    auto field = [inner, &captionHeight](const char* name, const char* label, QRect at, bool readOnly) {
        auto* box = new QLineEdit(inner);
        box->setObjectName(QString::fromLatin1(name));
        box->setGeometry(at);
        box->setReadOnly(readOnly);
        captionAbove(box, label, captionHeight);
        return box;
    };
    auto list = [inner, &captionHeight](const char* name, const char* label, QRect at) {
        auto* box = new QComboBox(inner);
        box->setObjectName(QString::fromLatin1(name));
        box->setGeometry(at);
        captionAbove(box, label, captionHeight);
        return box;
    };
    nameField_ = field("cntrlName", "Control Name", twipsRect(20, 240, kFieldWidthTwips, 285), false);
    captionField_ = field("captionP", "Text", twipsRect(20, 780, kFieldWidthTwips, 285), false);
    leftField_ = field("leftP", "Left", twipsRect(20, 1320, 680, 285), true);
    topField_ = field("topP", "Top", twipsRect(20, 1880, 680, 285), true);
    heightField_ = field("heightP", "Height", twipsRect(20, 2400, 680, 285), true);
    widthField_ = field("widthP", "Width", twipsRect(20, 2960, 680, 285), true);
    windowTypeField_ = list("winTypeP", "Window Type", twipsRect(0, 3525, kFieldWidthTwips + 20, 360));
    foregroundField_ = list("fgP", "ForeGround Color", twipsRect(0, 4170, kFieldWidthTwips + 20, 315));
    backgroundField_ = list("bgP", "BackGround Color", twipsRect(0, 4760, kFieldWidthTwips + 20, 315));
    fontButton_ = new QPushButton(QStringLiteral("Font"), inner);
    fontButton_->setObjectName(QStringLiteral("fontP"));
    fontButton_->setGeometry(twipsRect(120, 5130, 1500, 375));
    pictureButton_ = new QPushButton(QStringLiteral("BMP Btn Pic"), inner);
    pictureButton_->setObjectName(QStringLiteral("BmpP"));
    pictureButton_->setGeometry(twipsRect(120, 5640, 1500, 375));
    geometry_ = new GeometryFields(document_, {leftField_, topField_, widthField_, heightField_}, this);
    const std::pair<QWidget*, const char*> tips[] = {
        {nameField_, "The selected control's name in the program, or the window's handle; empty: the running name"},
        {captionField_, "The caption of the window or of the selected controls"},
        {leftField_, "Left edge in pixels"},
        {topField_, "Top edge in pixels"},
        {heightField_, "Height in pixels"},
        {widthField_, "Width in pixels"},
        {windowTypeField_, "The kind of window the program opens"},
        {foregroundField_, "The colour of the texts"},
        {backgroundField_, "The colour of the background"},
        {fontButton_, "The font of the window's texts"},
        {pictureButton_, "The picture of the selected BMP button"},
    };
    for (const auto& [widget, tip] : tips) widget->setToolTip(QString::fromLatin1(tip));
    fontButton_->setAccessibleName(QStringLiteral("Font"));
    pictureButton_->setAccessibleName(QStringLiteral("BMP Btn Pic"));

    QPalette white = foregroundField_->palette();
    white.setColor(QPalette::Base, Qt::white);
    foregroundField_->setPalette(white);

    captionField_->setValidator(new SavableTextValidator(
        zrn::TextPlace::Caption, [this](const QString& message) { document_.reportRefusal(message); }, captionField_));
    connect(captionField_, &QLineEdit::textEdited, this, &PropertyPanel::captionEdited);
    connect(nameField_, &QLineEdit::editingFinished, this, &PropertyPanel::nameEdited);
    connect(foregroundField_, &QComboBox::textActivated, this, &PropertyPanel::foregroundChosen);
    connect(backgroundField_, &QComboBox::textActivated, this, &PropertyPanel::backgroundChosen);
    connect(windowTypeField_, &QComboBox::textActivated, this, &PropertyPanel::windowTypeChosen);
    connect(fontButton_, &QPushButton::clicked, this, &PropertyPanel::chooseFont);
    connect(pictureButton_, &QPushButton::clicked, this, [this] { bitmaps_->choose(this); });
}

void PropertyPanel::fillLists() {
    QFont listFont = windowTypeField_->font();
    listFont.setPointSize(9);
    // Only a font that differs: setting one builds the list's drop-down
    // (a dozen hidden widgets) at once instead of when it first opens.
    if (listFont != windowTypeField_->font()) windowTypeField_->setFont(listFont);
    for (const auto type : zrn::kWindowTypes)
        windowTypeField_->addItem(QString::fromLatin1(type.data(), static_cast<int>(type.size())));
    for (QComboBox* colours : {foregroundField_, backgroundField_})
        for (const auto& entry : zrn::namedColors())
            colours->addItem(QString::fromLatin1(entry.name.data(), static_cast<int>(entry.name.size())));
    windowTypeField_->setCurrentIndex(-1);
    foregroundField_->setCurrentIndex(-1);
    backgroundField_->setCurrentIndex(-1);
}

void PropertyPanel::refresh() {
    for (QComboBox* list : {windowTypeField_, foregroundField_, backgroundField_}) {
        list->setCurrentIndex(-1);
        list->setEnabled(true);
    }
    fontButton_->setEnabled(true);
    captionField_->setEnabled(true);
    pictureButton_->setEnabled(false);
    std::vector<const zrn::PlacedControl*> controls;
    for (const auto id : SelectionEdits::shownSelection(document_))
        if (const zrn::PlacedControl* control = document_.control(id)) controls.push_back(control);
    if (controls.empty())
        showWindowProperties();
    else
        showControlProperties(controls);
}

void PropertyPanel::showWindowProperties() {
    const zrn::Design& design = document_.design();
    showText(nameField_, QString::fromStdString(design.handle));
    nameField_->setReadOnly(false);
    windowTypeField_->setCurrentText(QString::fromStdString(design.winType));
    geometry_->showWindow();
    showText(captionField_, QString::fromStdString(design.caption));
    backgroundField_->setCurrentText(colorName(design.backColor));
    foregroundField_->setCurrentText(colorName(design.foregroundColor));
    // The face alone: the button keeps its size whatever the window's font.
    fontButton_->setFont(QFont(QString::fromStdString(zrn::WindowFont::read(design.fontName).face)));
}

void PropertyPanel::showControlProperties(const std::vector<const zrn::PlacedControl*>& controls) {
    windowTypeField_->setEnabled(false);
    foregroundField_->setEnabled(false);
    fontButton_->setFont(QFont(QStringLiteral("MS Sans Serif")));
    fontButton_->setEnabled(false);
    // What all the controls share, or nothing.
    const auto all = [&controls](auto test) { return std::all_of(controls.begin(), controls.end(), test); };
    const zrn::PlacedControl& first = *controls.front();
    const zrn::ControlKindInfo& info = zrn::kindInfo(first.kind);
    const bool oneKind = all([&first](const auto* c) { return c->kind == first.kind; });
    const zrn::Design& design = document_.design();
    if (controls.size() == 1)
        showText(nameField_,
                 QString::fromStdString(zrn::generatedName(design, zrn::positionOf(design, first.kind, first.index))));
    else
        showText(nameField_,
                 oneKind ? QString::fromLatin1(info.arrayName.data(), static_cast<qsizetype>(info.arrayName.size()))
                         : QStringLiteral("%1 Controls").arg(controls.size()));
    nameField_->setReadOnly(controls.size() != 1);
    std::vector<zrn::ControlId> ids;
    for (const auto* control : controls) ids.push_back({control->kind, control->index});
    geometry_->showControls(ids);
    const bool captions = all([](const auto* c) { return zrn::kindInfo(c->kind).hasCaption; });
    const bool sameText = all([&first](const auto* c) { return c->text == first.text; });
    captionField_->setEnabled(captions);
    showText(captionField_, captions && sameText ? QString::fromStdString(first.text) : QString());
    const bool backgrounds =
        all([](const auto* c) { return c->kind != K::BmpButton && !zrn::kindInfo(c->kind).hasCaption; });
    const bool sameBackground = all([&first](const auto* c) { return c->backColor == first.backColor; });
    backgroundField_->setEnabled(backgrounds);
    if (backgrounds && sameBackground) backgroundField_->setCurrentText(colorName(first.backColor));
    pictureButton_->setEnabled(controls.size() == 1 && first.kind == K::BmpButton);
}

void PropertyPanel::showCanvasSize(float widthTwips, float heightTwips) {
    geometry_->showCanvasSize(widthTwips, heightTwips);
}

void PropertyPanel::captionEdited(const QString& text) {
    // Each key goes into the design at once: nothing is left for the
    // field's own undo, and Ctrl+Z undoes the design's step.
    captionField_->setModified(false);
    const std::vector<zrn::ControlId> ids = SelectionEdits::shownSelection(document_);
    if (ids.empty()) {
        WindowEdits::setCaption(document_, text.toStdString());
        return;
    }
    SelectionEdits::setCaption(document_, ids, text.toStdString(), EditMerge::Caption);
}

void PropertyPanel::nameEdited() {
    if (nameField_->isReadOnly()) return;
    const std::string typed = nameField_->text().trimmed().toStdString();
    const zrn::Design& design = document_.design();
    const std::vector<zrn::ControlId> ids = SelectionEdits::shownSelection(document_);
    if (ids.empty()) {
        if (const std::string refusal = typed.empty() ? std::string() : zrn::nameFormRefusal(typed); !refusal.empty()) {
            refuseName(QStringLiteral("The window's handle cannot be %1: %2.")
                           .arg(QString::fromStdString(typed), QString::fromStdString(refusal)));
            return;
        }
        WindowEdits::setHandle(document_, typed);
        refresh();
        return;
    }
    const zrn::ControlId id = ids.front();
    const size_t position = zrn::positionOf(design, id.kind, id.index);
    if (position == design.controls.size()) return;
    if (const std::string refusal = zrn::controlNameRefusal(design, position, typed); !refusal.empty()) {
        refuseName(QStringLiteral("%1 cannot be named %2: %3.")
                       .arg(QString::fromStdString(zrn::generatedName(design, position)), QString::fromStdString(typed),
                            QString::fromStdString(refusal)));
        return;
    }
    ControlEdits::rename(document_, id, typed);
    // Cleared, or the running name in other letters: the field shows the
    // name the program uses.
    refresh();
}

void PropertyPanel::refuseName(const QString& message) {
    document_.reportRefusal(message);
    refresh();
}

void PropertyPanel::foregroundChosen(const QString& name) {
    WindowEdits::setForegroundColor(document_, zrn::colorNameToValue(name.toStdString()));
}

void PropertyPanel::backgroundChosen(const QString& name) {
    SelectionEdits::setBackgroundColor(document_, zrn::colorNameToValue(name.toStdString()));
}

void PropertyPanel::windowTypeChosen(const QString& type) {
    if (!document_.panelShowsWindow()) return;
    WindowEdits::setType(document_, type.toStdString());
}

void PropertyPanel::chooseFont() {
    const auto fontName = dialogs_.chooseFont(this, QString::fromStdString(document_.design().fontName));
    if (!fontName) return;
    // The name goes into the design file's window line and into the
    // program's font command.
    const auto refused = SavableTextValidator::refusal(*fontName, zrn::TextPlace::Caption);
    const qsizetype separator = fontName->indexOf(QRegularExpression(QStringLiteral("[/\";]")));
    if (refused || separator >= 0) {
        const QString why =
            refused ? *refused : QStringLiteral("\"%1\" cannot be used in a font name.").arg(fontName->at(separator));
        document_.reportRefusal(QStringLiteral("The font \"%1\" is not taken: %2").arg(*fontName, why));
        return;
    }
    WindowEdits::setFont(document_, fontName->toStdString());
}
