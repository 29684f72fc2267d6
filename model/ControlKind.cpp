#include "ControlKind.h"

namespace zrn {

namespace {

using K = ControlKind;

// Each row: the names, creation and loaded texts, fixed, template and natural
// sizes, then hasCaption, takesWindowBackground, keepsOwnTextColor,
// showsTextColor, textDrivesRules.
constexpr std::array<ControlKindInfo, kControlKindCount> kKinds{{
    {K::GraphicBox, "graphicbox", "graphicbox", "graphicbox", "", "", 0, 0, 1215, 975, 1800, 1350, false, false, true,
     true, false},
    {K::StaticText, "statictext", "statictext", "statictext", "StaticText", "", 0, 0, 1215, 255, 1500, 300, true, true,
     false, true, true},
    {K::TextBox, "textbox", "textbox", "textbox", "TextBox", "textbox", 0, 285, 1215, 285, 1500, 285, false, false,
     false, true, true},
    {K::GroupBox, "groupbox", "groupbox", "groupbox", "GroupBox", "", 0, 0, 1815, 1215, 2250, 1500, true, true, false,
     true, true},
    {K::Button, "commandbutton", "button", "button", "Button", "", 0, 0, 1215, 375, 1125, 375, true, false, true, false,
     false},
    {K::CheckBox, "checkbox", "checkbox", "checkbox", "CheckBox", "", 0, 0, 1215, 255, 1500, 300, true, true, false,
     true, false},
    {K::RadioButton, "radiobutton", "radiobutton", "radiobutton", "RadioButton", "", 0, 0, 1215, 255, 1500, 300, true,
     true, false, true, false},
    {K::ComboBox, "combobox", "combobox", "combobox", "comboBox", "combobox", 0, 315, 1215, 315, 1500, 315, false,
     false, true, true, true},
    {K::ListBox, "listbox", "listbox", "listbox", "ListBox", "listbox", 0, 0, 1215, 975, 1500, 1200, false, false, true,
     true, true},
    {K::TextEditor, "editor", "texteditor", "texteditor", "TextEditor", "texteditor", 0, 0, 1815, 1215, 2250, 1500,
     false, false, false, true, true},
    {K::BmpButton, "bmpbtn", "bmpbutton", "bmpbutton", "BMPButton", "", 1150, 400, 1150, 400, 1150, 400, false, false,
     true, false, false},
}};

}  // namespace

const std::array<ControlKindInfo, kControlKindCount>& controlKinds() { return kKinds; }

int kindOrdinal(ControlKind kind) { return static_cast<int>(kind); }

const ControlKindInfo& kindInfo(ControlKind kind) { return kKinds[static_cast<size_t>(kind)]; }

std::optional<ControlKind> kindFromArrayName(std::string_view arrayName) {
    for (const auto& info : kKinds)
        if (info.arrayName == arrayName) return info.kind;
    return std::nullopt;
}

std::optional<ControlKind> kindFromStatement(std::string_view statement) {
    for (const auto& info : kKinds)
        if (info.statement == statement) return info.kind;
    return std::nullopt;
}

}  // namespace zrn
