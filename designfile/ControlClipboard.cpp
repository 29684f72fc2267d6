#include "ControlClipboard.h"

#include <algorithm>

#include "DesignLineReader.h"
#include "SavableText.h"
#include "codegen/ControlCode.h"
#include "codegen/GenerationPass.h"
#include "model/ControlCharacters.h"
#include "model/NumberText.h"
#include "model/Snap.h"

namespace zrn {

namespace {

using K = ControlKind;

bool isSelected(const std::vector<ControlId>& ids, const PlacedControl& control) {
    return std::find(ids.begin(), ids.end(), ControlId{control.kind, control.index}) != ids.end();
}

std::vector<std::string_view> splitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return lines;
}

bool isBlankLine(std::string_view line) {
    return std::all_of(line.begin(), line.end(), [](char c) { return c == ' ' || c == '\t'; });
}

// A kind's tag, "/", an index of 1 to 255 and four numbers, each closed by
// a "/": the line's left, top, width and height as it gives them, before the
// file reader holds them within a design's range.
std::optional<PlacedControl> controlLineGeometry(std::string_view line) {
    const auto kind = std::find_if(controlKinds().begin(), controlKinds().end(), [line](const auto& info) {
        return line.size() > info.tag.size() && line.starts_with(info.tag) && line[info.tag.size()] == '/';
    });
    if (kind == controlKinds().end()) return std::nullopt;
    std::string_view rest = line.substr(kind->tag.size() + 1);
    float values[4] = {};
    for (int field = 0; field < 5; ++field) {
        const size_t slash = rest.find('/');
        if (slash == std::string_view::npos) return std::nullopt;
        const std::string_view value = rest.substr(0, slash);
        if (field == 0) {
            const auto index = parseWholeNumber(value);
            if (!index || *index < 1 || *index > kMaxControlIndex) return std::nullopt;
        } else if (const auto number = parseSingle(value)) {
            values[field - 1] = *number;
        } else {
            return std::nullopt;
        }
        rest.remove_prefix(slash + 1);
    }
    PlacedControl control;
    control.kind = kind->kind;
    control.left = values[0];
    control.top = values[1];
    control.width = values[2];
    control.height = values[3];
    return control;
}

std::string defaultText(K kind, int index) {
    const std::string_view prefix = kindInfo(kind).creationText;
    return prefix.empty() ? std::string() : std::string(prefix) + std::to_string(index);
}

// The colours a control of the kind takes in the design, as when it is read
// from a file; a graphicbox keeps its own background.
void takeColours(const Design& design, PlacedControl& control) {
    control.foreColor = kBlack;
    if (kindInfo(control.kind).takesWindowBackground) {
        control.backColor = design.backColor;
        control.foreColor = design.foregroundColor;
    } else if (const std::int32_t* shared = design.sharedBackColor(control.kind)) {
        control.backColor = *shared;
        control.foreColor = design.foregroundColor;
    } else if (control.kind != K::GraphicBox) {
        control.backColor = kButtonFace;
    }
}

// Whether a pasted group, shifted so, would cover controls already there
// exactly (as pasting the same controls twice would).
bool landsOnExisting(const Design& design, const std::vector<CopiedControl>& controls, float dx, float dy) {
    return std::any_of(controls.begin(), controls.end(), [&](const CopiedControl& copied) {
        return std::any_of(design.controls.begin(), design.controls.end(), [&](const PlacedControl& there) {
            return there.kind == copied.control.kind && there.left == copied.control.left + dx &&
                   there.top == copied.control.top + dy;
        });
    });
}

}  // namespace

std::string controlLinesText(const Design& design, const std::vector<ControlId>& ids) {
    const float strip = design.menuStripShown ? kMenuStripTwips : 0.0f;
    std::string text;
    for (const auto& control : design.controls) {
        if (!isSelected(ids, control)) continue;
        PlacedControl withoutStrip = control;
        withoutStrip.top -= strip;
        text += designControlLine(design, withoutStrip, control.index) + kCrLf;
    }
    return text;
}

std::string controlStatementsText(const Design& design, const std::vector<ControlId>& ids) {
    // The whole design runs through the generator, so that each control has
    // the name and number the program gives it.
    GenerationPass pass;
    pass.menuStripOffset = design.hasMenuBar() ? kMenuStripPixels : 0;
    pass.controlSetup.clear();
    std::string text;
    for (const auto& control : design.controls) {
        const size_t before = pass.controlSetup.size();
        emitControl(design, control, pass);
        if (isSelected(ids, control)) text += pass.controlSetup.substr(before);
    }
    return text;
}

ReadControls readControlLines(std::string_view text) {
    ReadControls read;
    int lineNumber = 0;
    for (const auto line : splitLines(text)) {
        ++lineNumber;
        if (isBlankLine(line)) continue;
        const auto geometry = controlLineGeometry(line);
        if (!geometry) {
            read.leftOut.push_back({lineNumber, std::nullopt, std::nullopt});
            continue;
        }
        // The file reader gives each kind's fields their meaning; it reads
        // into a design of its own, whose colours do not matter here.
        Design design;
        DesignLineReader reader(design);
        reader.apply(line, 0, false, false);
        const PlacedControl& control = design.controls.front();
        const std::string bitmap = control.kind == K::BmpButton ? design.bitmapFor(control.index) : std::string();
        auto refused = firstRefusedCharacter(control.text, TextPlace::Caption);
        if (!refused) refused = firstRefusedCharacter(bitmap, TextPlace::Caption);
        const auto outOfRange = fieldOutOfRange(*geometry);
        if (refused || outOfRange)
            read.leftOut.push_back({lineNumber, refused, outOfRange});
        else
            read.controls.push_back({control, bitmap});
    }
    return read;
}

bool linesHoldControlCharacter(std::string_view text) {
    const auto lines = splitLines(text);
    return std::any_of(lines.begin(), lines.end(), [](std::string_view line) { return hasControlCharacter(line); });
}

std::vector<ControlId> pasteControls(Design& design, const std::vector<CopiedControl>& controls,
                                     std::optional<TwipsPoint> at, bool snap) {
    if (controls.empty()) return {};
    float dx = 0;
    float dy = 0;
    if (at) {
        float left = controls.front().control.left;
        float top = controls.front().control.top;
        for (const auto& copied : controls) {
            left = std::min(left, copied.control.left);
            top = std::min(top, copied.control.top);
        }
        const TwipsPoint corner = snap ? TwipsPoint{snapCoordinate(at->x), snapCoordinate(at->y)} : *at;
        dx = corner.x - left;
        dy = corner.y - top;
    } else {
        const float strip = design.menuStripShown ? kMenuStripTwips : 0.0f;
        constexpr int kMostSteps = 100;
        int steps = 1;
        while (steps < kMostSteps && landsOnExisting(design, controls, static_cast<float>(steps * kSnapStepTwips),
                                                     strip + static_cast<float>(steps * kSnapStepTwips)))
            ++steps;
        dx = static_cast<float>(steps * kSnapStepTwips);
        dy = strip + dx;
    }
    std::vector<ControlId> pasted;
    for (const auto& copied : controls) {
        const K kind = copied.control.kind;
        const auto index = design.lowestFreeIndex(kind);
        if (!index) continue;
        PlacedControl control = copied.control;
        control.index = *index;
        control.left += dx;
        control.top += dy;
        const ControlKindInfo& info = kindInfo(kind);
        if (!info.hasCaption || control.text == defaultText(kind, copied.control.index))
            control.text = defaultText(kind, *index);
        if (kind == K::BmpButton && !copied.bitmap.empty() && *index < kBitmapSlots) {
            design.bmpButtonPictures[static_cast<size_t>(*index)] = copied.bitmap;
            control.text.clear();
        } else if (kind == K::BmpButton && *index < kBitmapSlots) {
            design.bmpButtonPictures[static_cast<size_t>(*index)].clear();
        }
        takeColours(design, control);
        design.controls.push_back(std::move(control));
        pasted.push_back({kind, *index});
    }
    return pasted;
}

}  // namespace zrn
