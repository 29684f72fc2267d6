#include "DesignText.h"

#include <array>

#include "ControlCode.h"
#include "GenerationPass.h"
#include "TextAppend.h"
#include "model/ControlNames.h"
#include "model/NumberText.h"

namespace zrn {

namespace {

std::string itemField(const std::string& item) { return (item == kSeparatorItem ? std::string("|") : item) + "/"; }

void appendMenuLines(const Design& design, std::string& text) {
    for (int m = 0; m < kMenuCount && !design.menu(m, 0).empty(); ++m) {
        append(text, "Menu/", design.menu(m, 0), "/");
        for (int r = 1; r < kMenuRows && !design.menu(m, r).empty(); ++r) text += itemField(design.menu(m, r));
        text += kCrLf;
    }
    if (!design.hasPopupMenu()) return;
    text += "popupMenu/";
    for (const std::string& item : design.popupMenuTable) {
        if (item.empty()) break;
        text += itemField(item);
    }
    text += kCrLf;
}

}  // namespace

std::string designFileText(const Design& design) {
    std::string text;
    for (const std::int32_t color : {design.foregroundColor, design.backColor, design.texteditorColor,
                                     design.textboxColor, design.comboboxColor, design.listboxColor})
        append(text, integerText(color), "/");
    append(text, kCrLf, wholeNumberText(design.width), "/", wholeNumberText(design.height), kCrLf);
    appendMenuLines(design, text);
    std::array<int, kControlKindCount> counts{};
    for (const auto& control : design.controls) {
        const int number = ++counts[static_cast<size_t>(kindOrdinal(control.kind))];
        // Text after a line's last "/" is no field to a reader that knows no
        // names, so a named design still opens there, without its names.
        append(text, designControlLine(design, control, number), control.name, kCrLf);
    }
    // After the last "/", where a reader that knows no handles reads nothing.
    const std::string_view handle = design.handle != kDefaultHandle ? std::string_view(design.handle) : "";
    append(text, design.caption, "/", design.winType, "/", design.fontName, "/", handle);
    return text;
}

}  // namespace zrn
