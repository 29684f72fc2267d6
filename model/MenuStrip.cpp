#include "MenuStrip.h"

#include <algorithm>

#include "TitleFontAdvances.h"
#include "Units.h"
#include "text/Cp1252.h"

namespace zrn {

namespace {

// 2048 font units an em; an em of 8 points is 32/3 pixels at 96 dpi.
constexpr long kFontUnitsPerPixel = 192;
constexpr long kLabelMarginPixels = 5;

bool isContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The advance of one UTF-8 character: its Windows-1252 byte's, or .notdef's
// when the code page has no byte for it (the codec gives "?" then).
long advanceOf(std::string_view character) {
    const std::string byte = utf8ToCp1252(character);
    if (byte.size() != 1 || (byte == "?" && character != "?")) return kTitleFontNotdefAdvance;
    return kTitleFontAdvances[static_cast<unsigned char>(byte[0])];
}

void shiftControls(Design& design, float dy) {
    for (auto& control : design.controls) control.top += dy;
}

}  // namespace

std::string visibleTitleText(std::string_view title) {
    std::string shown;
    shown.reserve(title.size());
    for (size_t i = 0; i < title.size(); ++i) {
        if (title[i] == '&') {
            if (i + 1 == title.size()) break;
            ++i;
        }
        shown += title[i];
    }
    return shown;
}

float titleWidthTwips(std::string_view title) {
    const std::string shown = visibleTitleText(title);
    const std::string_view text(shown);
    long units = 0;
    for (size_t start = 0; start < text.size();) {
        size_t end = start + 1;
        while (end < text.size() && isContinuationByte(text[end])) ++end;
        units += advanceOf(text.substr(start, end - start));
        start = end;
    }
    const long pixels = (units + kFontUnitsPerPixel / 2) / kFontUnitsPerPixel + kLabelMarginPixels;
    return static_cast<float>(pixels * kTwipsPerPixel);
}

std::array<TitleLabel, kMenuCount> layoutMenuTitles(const Design& design) {
    std::array<TitleLabel, kMenuCount> labels;
    for (int i = 0; i < kMenuCount; ++i) {
        auto& label = labels[static_cast<size_t>(i)];
        label.title = design.menu(i, 0);
        label.width = titleWidthTwips(label.title);
        if (i == 0) {
            label.left = kFirstTitleLeft;
        } else {
            const auto& previous = labels[static_cast<size_t>(i - 1)];
            label.left = previous.left + previous.width + kTitleGap;
        }
    }
    return labels;
}

void showMenu(Design& design) {
    if (!design.menuStripShown) {
        design.menuStripShown = true;
        design.height += kMenuStripTwips;
        shiftControls(design, kMenuStripTwips);
    }
    const auto labels = layoutMenuTitles(design);
    const auto titles =
        std::count_if(labels.begin(), labels.end(), [](const TitleLabel& label) { return !label.title.empty(); });
    // The label after the last title must fit; with all ten titles in use the
    // last label itself must.
    const auto& probe = labels[static_cast<size_t>(std::min<long>(titles, kMenuCount - 1))];
    if (probe.left + probe.width + kTitleGap > design.width) {
        const auto& last = labels.back();
        design.width = last.left + last.width + kTitleGap;
    }
}

void removeMenu(Design& design) {
    if (!design.menuStripShown) return;
    design.menuStripShown = false;
    design.height -= kMenuStripTwips;
    shiftControls(design, -kMenuStripTwips);
}

}  // namespace zrn
