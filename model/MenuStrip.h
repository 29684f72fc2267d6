#pragma once

#include <array>
#include <string>
#include <string_view>

#include "Design.h"

namespace zrn {

// Width of a menu title as the preview strip shows it. Only the desktop can
// measure text, so the canvas supplies this; headless tools approximate it.
class TitleMetrics {
public:
    virtual ~TitleMetrics() = default;
    // Width in twips of an auto-sized label showing the title (ampersands
    // mark mnemonics); an empty title still has a width.
    virtual float titleWidthTwips(std::string_view title) const = 0;
};

// The headless approximation: an empty label is 75 twips wide, and every
// shown character adds 90 twips (6 pixels, the average width of the 8-point
// sans-serif font a menu bar uses).
class ApproximateTitleMetrics : public TitleMetrics {
public:
    float titleWidthTwips(std::string_view title) const override;
};

// The text a title shows: "&&" gives "&", a single "&" marks the next letter.
std::string visibleTitleText(std::string_view title);

struct TitleLabel {
    std::string title;
    float left = 0;
    float width = 0;
};

inline constexpr float kFirstTitleLeft = 90;
inline constexpr float kTitleGap = 210;
inline constexpr float kTitleTop = 45;

// Where the ten title labels of the strip stand, side by side from 90 twips
// with 210 twips between them; empty titles continue the spacing.
std::array<TitleLabel, kMenuCount> layoutMenuTitles(const Design& design,
                                                    const TitleMetrics& metrics);

// Shows the strip, or lays its titles out again: the first time it makes the
// canvas 350 twips taller and moves every control 350 twips down. Widens the
// canvas when the titles do not fit; never makes it narrower.
void showMenu(Design& design, const TitleMetrics& metrics);

// Takes the strip away and moves everything back up; nothing when not shown.
void removeMenu(Design& design);

}  // namespace zrn
