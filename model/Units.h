#pragma once

#include <cstdint>
#include <optional>

namespace zrn {

inline constexpr int kTwipsPerPixel = 15;

// A twips value rounded to a signed 16-bit integer, halves to even; none when
// it does not fit (or is not a number at all).
std::optional<std::int16_t> roundToInt16(double twips);

// The one conversion from twips to pixels: round to 16 bits, then divide by 15
// rounding down, so that a shift by whole pixels (the menu bar's) shifts
// every value by the same pixels, on either side of zero. None when the value
// does not fit in 16 bits.
std::optional<int> twipsToPixels(double twips);

// Pixels for any twips value: twipsToPixels, with values beyond 16 bits held
// at the nearest end, so that every control still gets a place (and a
// statement in the program); 0 for what is no number.
int clampedPixels(double twips);

// Whole-twips value for display and storage, rounded halves to even.
double roundHalfEven(double value);

}  // namespace zrn
