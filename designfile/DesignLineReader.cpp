#include "DesignLineReader.h"

#include <algorithm>
#include <optional>

#include "model/ControlCharacters.h"
#include "model/ControlNames.h"
#include "model/MenuStrip.h"
#include "model/NumberText.h"
#include "model/Units.h"

namespace zrn {

namespace {

using K = ControlKind;

// The fields of a line: each piece of text that a "/" follows, the first
// kMostFields of them (no line uses more, and a line of slashes must not give
// millions). Text after the last "/" is no field.
constexpr size_t kMostFields = 16;
std::vector<std::string_view> splitFields(std::string_view line) {
    std::vector<std::string_view> fields;
    size_t start = 0;
    for (size_t slash = line.find('/'); slash != std::string_view::npos && fields.size() < kMostFields;
         slash = line.find('/', start)) {
        fields.push_back(line.substr(start, slash - start));
        start = slash + 1;
    }
    return fields;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::optional<ControlKind> kindFromLineStart(std::string_view line) {
    const std::string_view start = line.substr(0, 5);
    for (const auto& info : controlKinds())
        if (info.tag.substr(0, 5) == start) return info.kind;
    return std::nullopt;
}

// Twips the program's 16-bit positions and sizes can say.
constexpr double kLeastTwips = -32768;
constexpr double kMostTwips = 32767;
// A hostile file could bring a note for every line; the list stops here.
constexpr size_t kMostNotes = 100;

// A value as a note quotes it: a long one is cut.
std::string quoted(std::string_view field) {
    constexpr size_t kShown = 24;
    return field.size() > kShown ? std::string(field.substr(0, kShown)) + "..." : std::string(field);
}

// Text kinds take field 7 from after the sixth "/" to the line's last "/",
// so a caption or a path holding "/" reads back whole.
std::optional<std::string_view> textField7(std::string_view line) {
    size_t position = 0;
    for (int slashes = 0; slashes < 6; ++slashes) {
        position = line.find('/', position);
        if (position == std::string_view::npos) return std::nullopt;
        ++position;
    }
    const size_t last = line.rfind('/');
    if (last < position) return std::nullopt;
    return line.substr(position, last - position);
}

template <typename T>
void assignIf(T& target, const std::optional<T>& value) {
    if (value) target = *value;
}

}  // namespace

DesignLineReader::DesignLineReader(Design& design) : design_(design) {
    for (auto& kind : loaded_) kind.fill(-1);
    for (size_t i = 0; i < design_.controls.size(); ++i) {
        const auto& control = design_.controls[i];
        if (control.index >= 1 && control.index <= kMaxControlIndex)
            loaded_[static_cast<size_t>(kindOrdinal(control.kind))][static_cast<size_t>(control.index)] =
                static_cast<int>(i);
    }
}

void DesignLineReader::note(const std::string& what) {
    if (notes_.size() < kMostNotes)
        notes_.push_back("Line " + integerText(lineNumber_) + ": " + what);
    else if (notes_.size() == kMostNotes)
        notes_.push_back("Line " + integerText(lineNumber_) +
                         " and after: more values and texts are changed the same way");
}

std::optional<float> DesignLineReader::twips(std::string_view field, const char* what) {
    const auto value = parseNumber(field);
    if (!value) return std::nullopt;
    const double kept = std::clamp(*value, kLeastTwips, kMostTwips);
    if (kept != *value)
        note(std::string("the ") + what + " " + quoted(field) + " is taken as " +
             integerText(static_cast<long long>(kept)) + ": a design holds -32768 to 32767 twips");
    return static_cast<float>(kept);
}

std::optional<std::int32_t> DesignLineReader::color(std::string_view field) {
    const auto value = parseNumber(field);
    if (!value) return std::nullopt;
    const double rounded = roundHalfEven(*value);
    const double kept = std::clamp(rounded, -2147483648.0, 2147483647.0);
    if (kept != rounded)
        note("the colour " + quoted(field) + " is taken as " + integerText(static_cast<long long>(kept)) +
             ": a colour is a whole number from -2147483648 to 2147483647");
    return static_cast<std::int32_t>(kept);
}

std::string DesignLineReader::text(std::string_view field) {
    std::string kept(field);
    if (removeControlCharacters(kept) && !controlCharactersNoted_) {
        controlCharactersNoted_ = true;
        note("control characters (line breaks, tabs...) are taken out of its texts");
    }
    return kept;
}

std::string DesignLineReader::item(std::string_view field) {
    // Read as the saved file will be: "|" once its control characters are out.
    std::string kept = text(field);
    return kept == "|" ? kSeparatorItem : kept;
}

void DesignLineReader::finish() {
    const auto clamp = [this](float& twips, const char* what) {
        const float kept = static_cast<float>(std::clamp(static_cast<double>(twips), kLeastTwips, kMostTwips));
        if (kept == twips) return;
        note(std::string("the ") + what + ", " + wholeNumberText(twips) + " with the menu bar, is taken as " +
             wholeNumberText(kept) + ": a design holds -32768 to 32767 twips");
        twips = kept;
    };
    clamp(design_.width, "window's width");
    clamp(design_.height, "window's height");
    for (auto& control : design_.controls) {
        clamp(control.left, "left");
        clamp(control.top, "top");
        clamp(control.width, "width");
        clamp(control.height, "height");
    }
}

void DesignLineReader::applyNames() {
    if (namesRead_.empty()) return;
    NameRegister names(design_);
    for (const auto& read : namesRead_) {
        lineNumber_ = read.lineNumber;
        const std::string refusal = names.refusal(read.position, read.name);
        if (refusal.empty())
            names.name(design_, read.position, read.name);
        else
            note("the name " + quoted(read.name) + " is left out: " + refusal);
    }
}

void DesignLineReader::apply(std::string_view line, int number, bool first, bool windowLine) {
    lineNumber_ = number;
    controlCharactersNoted_ = false;
    const auto fields = splitFields(line);
    if (windowLine) {
        applyCaptionLine(line, fields, true);
        return;
    }
    // A foreground colour such as the button face is negative, so the first
    // line may also start with a minus sign.
    if (isDigit(line.front()) || (first && line.front() == '-')) {
        if (colorLineRead_) {
            applySizeLine(line);
        } else {
            applyColorLine(fields);
            colorLineRead_ = true;
        }
        return;
    }
    const std::string_view start = line.substr(0, 5);
    if (start == "Menu/") {
        applyMenuLine(fields);
    } else if (start == "popup") {
        applyPopupLine(fields);
    } else if (const auto kind = kindFromLineStart(line)) {
        applyControlLine(*kind, line, fields);
    } else {
        applyCaptionLine(line, fields, false);
    }
}

void DesignLineReader::applyColorLine(const std::vector<std::string_view>& fields) {
    std::int32_t* const targets[] = {&design_.foregroundColor, &design_.backColor,     &design_.texteditorColor,
                                     &design_.textboxColor,    &design_.comboboxColor, &design_.listboxColor};
    for (size_t i = 0; i < fields.size() && i < std::size(targets); ++i) assignIf(*targets[i], color(fields[i]));
}

void DesignLineReader::applySizeLine(std::string_view line) {
    const size_t slash = line.find('/');
    if (slash == std::string_view::npos) return;
    assignIf(design_.width, twips(line.substr(0, slash), "width"));
    assignIf(design_.height, twips(line.substr(slash + 1), "height"));
    // A size line after the menu lines (a hand-edited file) gives the
    // height with the strip, as a size line always does, so there is none to
    // take off; its width must still leave room for the titles, or the next
    // save and open would widen the window.
    if (design_.menuStripShown) {
        stripHeightToUndo_ = false;
        showMenu(design_);
    }
}

void DesignLineReader::applyMenuLine(const std::vector<std::string_view>& fields) {
    const int m = nextMenu_++;
    if (m < kMenuCount) {
        if (fields.size() >= 2) design_.menu(m, 0) = text(fields[1]);
        for (size_t f = 2; f < fields.size() && f - 1 < kMenuRows; ++f)
            design_.menu(m, static_cast<int>(f - 1)) = item(fields[f]);
    }
    // Only a real menu bar gets the strip; a file whose first title is empty
    // has none, and its controls must not move.
    if (!design_.hasMenuBar()) return;
    const bool wasShown = design_.menuStripShown;
    showMenu(design_);
    if (!wasShown) stripHeightToUndo_ = true;
}

void DesignLineReader::applyPopupLine(const std::vector<std::string_view>& fields) {
    for (size_t f = 1; f < fields.size(); ++f) {
        const int slot = nextPopupSlot_++;
        if (slot < kPopupEntries) design_.popupMenuTable[static_cast<size_t>(slot)] = item(fields[f]);
    }
}

PlacedControl& DesignLineReader::loadControl(ControlKind kind, int index) {
    int& position = loaded_[static_cast<size_t>(kindOrdinal(kind))][static_cast<size_t>(index)];
    if (position >= 0) return design_.controls[static_cast<size_t>(position)];

    const ControlKindInfo& info = kindInfo(kind);
    PlacedControl control;
    control.kind = kind;
    control.index = index;
    control.top = design_.menuStripShown ? kMenuStripTwips : 0;
    control.width = static_cast<float>(info.templateWidthTwips);
    control.height = static_cast<float>(info.templateHeightTwips);
    control.backColor = kButtonFace;
    control.foreColor = kBlack;
    if (!info.loadedText.empty()) control.text = std::string(info.loadedText) + integerText(index);
    if (kind == K::StaticText || kind == K::GroupBox || kind == K::CheckBox || kind == K::RadioButton) {
        control.backColor = design_.backColor;
        control.foreColor = design_.foregroundColor;
    } else if (const std::int32_t* shared = design_.sharedBackColor(kind)) {
        control.backColor = *shared;
        control.foreColor = design_.foregroundColor;
    }
    position = static_cast<int>(design_.controls.size());
    design_.controls.push_back(std::move(control));
    return design_.controls.back();
}

void DesignLineReader::applyControlLine(ControlKind kind, std::string_view line,
                                        const std::vector<std::string_view>& fields) {
    if (fields.size() < 2) return;
    const auto index = parseWholeNumber(fields[1]);
    // Index 0 is the hidden template; anything outside 1 to 255 names no control.
    if (!index || *index < 1 || *index > kMaxControlIndex) return;
    PlacedControl& control = loadControl(kind, static_cast<int>(*index));
    // The name stands after the last "/"; applyNames checks it once every
    // control is known.
    if (const std::string_view name = line.substr(line.rfind('/') + 1); !name.empty())
        namesRead_.push_back({static_cast<size_t>(&control - design_.controls.data()), text(name), lineNumber_});

    float* const geometry[] = {&control.left, &control.top, &control.width, &control.height};
    const char* const names[] = {"left", "top", "width", "height"};
    for (size_t f = 2; f < fields.size() && f < 6; ++f) {
        // A combobox keeps its fixed height.
        if (kind == K::ComboBox && f == 5) continue;
        assignIf(*geometry[f - 2], twips(fields[f], names[f - 2]));
    }

    if (kind == K::GraphicBox) {
        if (fields.size() >= 7) assignIf(control.backColor, color(fields[6]));
        return;
    }
    const auto field7 = textField7(line);
    if (!field7) return;
    switch (kind) {
        case K::StaticText:
        case K::GroupBox:
        case K::Button:
        case K::CheckBox:
        case K::RadioButton:
            control.text = text(*field7);
            break;
        case K::BmpButton:
            if (control.index < kBitmapSlots)
                design_.bmpButtonPictures[static_cast<size_t>(control.index)] = text(*field7);
            break;
        default:
            break;
    }
}

void DesignLineReader::applyCaptionLine(std::string_view line, const std::vector<std::string_view>& fields,
                                        bool windowLine) {
    if (windowLine && fields.size() > 3) {
        // The type and the font are the last two fields; everything before
        // them, "/" included, is the caption.
        const size_t fontEnd = line.rfind('/');
        const size_t typeEnd = line.rfind('/', fontEnd - 1);
        const size_t captionEnd = line.rfind('/', typeEnd - 1);
        design_.caption = text(line.substr(0, captionEnd));
        design_.winType = text(line.substr(captionEnd + 1, typeEnd - captionEnd - 1));
        design_.fontName = text(line.substr(typeEnd + 1, fontEnd - typeEnd - 1));
        applyHandle(line.substr(fontEnd + 1));
    } else {
        if (fields.size() >= 1) design_.caption = text(fields[0]);
        if (fields.size() >= 2) design_.winType = text(fields[1]);
        if (fields.size() >= 3) design_.fontName = text(fields[2]);
        if (windowLine) applyHandle(fields.size() == 3 ? line.substr(line.rfind('/') + 1) : std::string_view());
    }
    if (stripHeightToUndo_ && design_.hasMenuBar()) {
        design_.height -= kMenuStripTwips;
        stripHeightToUndo_ = false;
    }
}

void DesignLineReader::applyHandle(std::string_view field) {
    const std::string handle = text(field);
    const std::string refusal = handle.empty() ? std::string() : nameFormRefusal(handle);
    if (refusal.empty())
        design_.handle = handle.empty() ? std::string(kDefaultHandle) : handle;
    else
        note("the window's handle " + quoted(handle) + " is left out: " + refusal);
}

}  // namespace zrn
