#include "Units.h"

#include <algorithm>
#include <cmath>

namespace zrn {

int clampedPixels(double twips) {
    if (std::isnan(twips)) return 0;
    return *twipsToPixels(std::clamp(twips, -32768.0, 32767.0));
}

double roundHalfEven(double value) {
    // nearbyint honours the current rounding mode, which is to-nearest-even
    // unless someone changed it; do not depend on that.
    const double floor = std::floor(value);
    const double diff = value - floor;
    if (diff < 0.5) return floor;
    if (diff > 0.5) return floor + 1.0;
    return std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1.0;
}

std::optional<std::int16_t> roundToInt16(double twips) {
    if (!std::isfinite(twips)) return std::nullopt;
    const double rounded = roundHalfEven(twips);
    if (rounded < -32768.0 || rounded > 32767.0) return std::nullopt;
    return static_cast<std::int16_t>(rounded);
}

std::optional<int> twipsToPixels(double twips) {
    const auto whole = roundToInt16(twips);
    if (!whole) return std::nullopt;
    const int value = *whole;
    return value >= 0 ? value / kTwipsPerPixel : -((kTwipsPerPixel - 1 - value) / kTwipsPerPixel);
}

}  // namespace zrn
