#include "MenuStrip.h"

#include <algorithm>

namespace zrn {

namespace {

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

float ApproximateTitleMetrics::titleWidthTwips(std::string_view title) const {
    const std::string shown = visibleTitleText(title);
    // Count characters, not UTF-8 bytes.
    const auto characters = std::count_if(shown.begin(), shown.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    });
    return 75.0f + 90.0f * static_cast<float>(characters);
}

std::array<TitleLabel, kMenuCount> layoutMenuTitles(const Design& design,
                                                    const TitleMetrics& metrics) {
    std::array<TitleLabel, kMenuCount> labels;
    for (int i = 0; i < kMenuCount; ++i) {
        auto& label = labels[static_cast<size_t>(i)];
        label.title = design.menu(i, 0);
        label.width = metrics.titleWidthTwips(label.title);
        if (i == 0) {
            label.left = kFirstTitleLeft;
        } else {
            const auto& previous = labels[static_cast<size_t>(i - 1)];
            label.left = previous.left + previous.width + kTitleGap;
        }
    }
    return labels;
}

void showMenu(Design& design, const TitleMetrics& metrics) {
    if (!design.menuStripShown) {
        design.menuStripShown = true;
        design.height += kMenuStripTwips;
        shiftControls(design, kMenuStripTwips);
    }
    const auto labels = layoutMenuTitles(design, metrics);
    const auto titles = std::count_if(labels.begin(), labels.end(),
                                      [](const TitleLabel& label) { return !label.title.empty(); });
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
