#include "Toolbox.h"

#include <QLabel>
#include <QMouseEvent>
#include <optional>

#include "HeadingLabel.h"
#include "gui/TwipsLayout.h"
#include "ToolButton.h"
#include "document/DesignDocument.h"
#include "model/ControlKind.h"

namespace {

using K = zrn::ControlKind;

struct Tool {
    const char* tip;
    // The kind the tool arms for drawing; none for the pointer and the
    // menu tools.
    std::optional<K> kind;
    const char* icon;
    int left, top;
};

constexpr std::array<Tool, Toolbox::kToolCount> kTools{{
    {"Pointer", std::nullopt, "pointer", 215, 575},
    {"GraphicBox", K::GraphicBox, "graphicbox", 630, 575},
    {"StaticText", K::StaticText, "statictext", 1045, 575},
    {"TextBox", K::TextBox, "textbox", 215, 985},
    {"GroupBox", K::GroupBox, "groupbox", 630, 985},
    {"Button", K::Button, "button", 1045, 985},
    {"CheckBox", K::CheckBox, "checkbox", 215, 1405},
    {"RadioButton", K::RadioButton, "radiobutton", 630, 1405},
    {"ComboBox", K::ComboBox, "combobox", 1045, 1405},
    {"ListBox", K::ListBox, "listbox", 215, 1830},
    {"TextEditor", K::TextEditor, "texteditor", 630, 1830},
    {"BMPButton", K::BmpButton, "bmpbutton", 1045, 1830},
    {"Menu", std::nullopt, "menu", 215, 2245},
    {"PopUp Menu", std::nullopt, "popupmenu", 630, 2245},
}};

constexpr int kMenu = 12;
constexpr int kPopupMenu = 13;

}  // namespace

Toolbox::Toolbox(DesignDocument& document, QWidget* parent) : QFrame(parent), document_(document) {
    // The object names ("Frame1", ...) are the first version's form and widget
    // names, which the tests and the stored settings find these widgets by.
    setObjectName(QStringLiteral("Frame1"));
    setFrameStyle(QFrame::Box | QFrame::Sunken);
    setFixedSize(twipsRect(0, 0, kStripBoxWidthTwips, 2745).size());
    setMouseTracking(true);

    makeHeadingLabel(QStringLiteral("Controls"), this)
        ->setGeometry(twipsRect(120, 220, kStripBoxWidthTwips - 240, 270));

    for (int i = 0; i < kToolCount; ++i) {
        const Tool& entry = kTools[static_cast<size_t>(i)];
        auto* tool = new ToolButton(i, QStringLiteral(":/icons/tool-%1.svg").arg(QLatin1String(entry.icon)),
                                    QString::fromLatin1(entry.tip), this);
        // The grid of tools stands in the middle of the box.
        constexpr int kToolColumnsShift = (kStripBoxWidthTwips - 1695) / 2;
        tool->move(twipsRect(entry.left + kToolColumnsShift, entry.top, 0, 0).topLeft());
        connect(tool, &ToolButton::clicked, this, &Toolbox::chooseTool);
        connect(tool, &ToolButton::hovered, this, &Toolbox::hovered);
        connect(tool, &ToolButton::chosenByKey, this, [this] {
            if (document_.armedKind()) emit creatingToolChosenByKey();
        });
        tools_[static_cast<size_t>(i)] = tool;
    }
    connect(&document_, &DesignDocument::toolChanged, this, &Toolbox::showArmedTool);
}

void Toolbox::setMenuEditors(std::function<void()> menuBar, std::function<void()> popupMenu) {
    openMenuEditor_ = std::move(menuBar);
    openPopupEditor_ = std::move(popupMenu);
}

void Toolbox::chooseTool(int index, bool keepArmed) {
    if (document_.runMode() || index < 0 || index >= kToolCount) return;
    document_.setArmedKind(kTools[static_cast<size_t>(index)].kind, keepArmed);
    if (index == kMenu && openMenuEditor_) openMenuEditor_();
    if (index == kPopupMenu && openPopupEditor_) openPopupEditor_();
}

void Toolbox::resetLooks() {
    for (ToolButton* tool : tools_) tool->setLook(ToolButton::Look::Flat);
    showArmedTool();
}

void Toolbox::showArmedTool() {
    const auto armed = document_.armedKind();
    for (int i = 0; i < kToolCount; ++i)
        tools_[static_cast<size_t>(i)]->setArmed(armed && kTools[static_cast<size_t>(i)].kind == armed);
}

void Toolbox::hovered(int index) {
    resetLooks();
    tools_[static_cast<size_t>(index)]->setLook(ToolButton::Look::Raised);
}

void Toolbox::mouseMoveEvent(QMouseEvent* event) {
    resetLooks();
    QFrame::mouseMoveEvent(event);
}
