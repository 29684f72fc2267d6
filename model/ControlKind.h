#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace zrn {

// The eleven kinds in the order the generator and the reader test them.
enum class ControlKind {
    GraphicBox,
    StaticText,
    TextBox,
    GroupBox,
    Button,
    CheckBox,
    RadioButton,
    ComboBox,
    ListBox,
    TextEditor,
    BmpButton,
};

inline constexpr int kControlKindCount = 11;

// The words one kind goes by. They must not be mixed up: the canvas array
// name is what the panel shows, the statement word and the tag are what the
// program and the design file say.
struct ControlKindInfo {
    ControlKind kind;
    std::string_view arrayName;
    std::string_view statement;
    std::string_view tag;
    // Prefix of the text a freshly drawn control carries (empty: no text).
    std::string_view creationText;
    // Prefix of the placeholder text a control read from a design file gets
    // (empty: the template's text, which is empty).
    std::string_view loadedText;
    int fixedWidthTwips;   // 0: taken from the dragged rectangle
    int fixedHeightTwips;  // 0: taken from the dragged rectangle
    // Size of the kind's hidden template, which a control read from a file
    // keeps for the fields its line leaves out.
    int templateWidthTwips;
    int templateHeightTwips;
    // Size of a control created by a click without a drag: one that looks
    // right for the kind, where a 0 x 0 control could never be seen or
    // grabbed again.
    int naturalWidthTwips;
    int naturalHeightTwips;
    // The panel edits the kind's text as its caption.
    bool hasCaption;
    // The kind shows the window's background colour and follows its changes.
    bool takesWindowBackground;
    // A new control of the kind writes in black, whatever the window's text
    // colour is.
    bool keepsOwnTextColor;
    // Choosing the window's text colour recolours the kind's text.
    bool showsTextColor;
    // The kind's text is what the resize and delete rules read: a text
    // holding "TextBox" fixes the height, a kind's first default name
    // ("ListBox1"...) resets that kind's shared colour when deleted.
    bool textDrivesRules;
};

const std::array<ControlKindInfo, kControlKindCount>& controlKinds();
const ControlKindInfo& kindInfo(ControlKind kind);
int kindOrdinal(ControlKind kind);

std::optional<ControlKind> kindFromArrayName(std::string_view arrayName);
// The kind a Liberty BASIC statement word (lower case) makes.
std::optional<ControlKind> kindFromStatement(std::string_view statement);

}  // namespace zrn
