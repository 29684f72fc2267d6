#include "DesignLineReader.h"

#include <optional>

#include "model/MenuStrip.h"
#include "model/NumberText.h"

namespace zrn {

namespace {

using K = ControlKind;

// The fields of a line: each piece of text that a "/" follows. Text after
// the last "/" is no field.
std::vector<std::string_view> splitFields(std::string_view line) {
    std::vector<std::string_view> fields;
    size_t start = 0;
    for (size_t slash = line.find('/'); slash != std::string_view::npos;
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

std::string storedItem(std::string_view field) {
    return field == "|" ? kSeparatorItem : std::string(field);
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
            loaded_[static_cast<size_t>(kindOrdinal(control.kind))]
                   [static_cast<size_t>(control.index)] = static_cast<int>(i);
    }
}

void DesignLineReader::apply(std::string_view line, bool first, bool windowLine) {
    const auto fields = splitFields(line);
    if (windowLine) {
        applyCaptionLine(fields, true);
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
        applyCaptionLine(fields, false);
    }
}

void DesignLineReader::applyColorLine(const std::vector<std::string_view>& fields) {
    std::int32_t* const targets[] = {&design_.foregroundColor, &design_.backColor,
                                     &design_.texteditorColor, &design_.textboxColor,
                                     &design_.comboboxColor,   &design_.listboxColor};
    for (size_t i = 0; i < fields.size() && i < std::size(targets); ++i)
        assignIf(*targets[i], parseInt32(fields[i]));
}

void DesignLineReader::applySizeLine(std::string_view line) {
    const size_t slash = line.find('/');
    if (slash == std::string_view::npos) return;
    assignIf(design_.width, parseSingle(line.substr(0, slash)));
    assignIf(design_.height, parseSingle(line.substr(slash + 1)));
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
        if (fields.size() >= 2) design_.menu(m, 0) = std::string(fields[1]);
        for (size_t f = 2; f < fields.size() && f - 1 < kMenuRows; ++f)
            design_.menu(m, static_cast<int>(f - 1)) = storedItem(fields[f]);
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
        if (slot < kPopupEntries) design_.popupMenuTable[static_cast<size_t>(slot)] = storedItem(fields[f]);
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

    float* const geometry[] = {&control.left, &control.top, &control.width, &control.height};
    for (size_t f = 2; f < fields.size() && f < 6; ++f) {
        // A combobox keeps its fixed height.
        if (kind == K::ComboBox && f == 5) continue;
        assignIf(*geometry[f - 2], parseSingle(fields[f]));
    }

    if (kind == K::GraphicBox) {
        if (fields.size() >= 7) assignIf(control.backColor, parseInt32(fields[6]));
        return;
    }
    const auto text = textField7(line);
    if (!text) return;
    switch (kind) {
    case K::StaticText:
    case K::GroupBox:
    case K::Button:
    case K::CheckBox:
    case K::RadioButton:
        control.text = std::string(*text);
        break;
    case K::BmpButton:
        if (control.index < kBitmapSlots)
            design_.bmpButtonPictures[static_cast<size_t>(control.index)] = std::string(*text);
        break;
    default:
        break;
    }
}

void DesignLineReader::applyCaptionLine(const std::vector<std::string_view>& fields,
                                        bool windowLine) {
    if (windowLine && fields.size() > 3) {
        // The type and the font are the last two fields; everything before
        // them, "/" included, is the caption.
        const auto& font = fields[fields.size() - 1];
        const auto& type = fields[fields.size() - 2];
        const auto captionEnd = type.data() - 1;
        design_.caption = std::string(fields[0].data(), captionEnd);
        design_.winType = std::string(type);
        design_.fontName = std::string(font);
    } else {
        if (fields.size() >= 1) design_.caption = std::string(fields[0]);
        if (fields.size() >= 2) design_.winType = std::string(fields[1]);
        if (fields.size() >= 3) design_.fontName = std::string(fields[2]);
    }
    if (stripHeightToUndo_ && design_.hasMenuBar()) {
        design_.height -= kMenuStripTwips;
        stripHeightToUndo_ = false;
    }
}

}  // namespace zrn
