#pragma once

#include <array>
#include <string>
#include <string_view>

#include "Design.h"

namespace zrn {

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

// The strip shows its titles in Liberation Sans (metrically Arial) at 8
// points, and lays them out with that font's advance widths from a table, so
// the designer and zrn-gen widen a design alike on every machine.
inline constexpr const char* kTitleFontFamily = "Liberation Sans";
inline constexpr int kTitleFontPoints = 8;

// Width in twips of the label showing a title: the shown characters' advances
// at 8 points and 96 dpi, rounded to whole pixels (halves up), plus the
// label's 5-pixel margin, so an empty title is 75 twips wide. A character
// outside Windows-1252 counts as the font's .notdef glyph.
float titleWidthTwips(std::string_view title);

// Where the ten title labels of the strip stand, side by side from 90 twips
// with 210 twips between them; empty titles continue the spacing.
std::array<TitleLabel, kMenuCount> layoutMenuTitles(const Design& design);

// Shows the strip, or lays its titles out again: the first time it makes the
// canvas kMenuStripTwips taller and moves every control that much down. Widens the
// canvas when the titles do not fit; never makes it narrower.
void showMenu(Design& design);

// Takes the strip away and moves everything back up; nothing when not shown.
void removeMenu(Design& design);

}  // namespace zrn
