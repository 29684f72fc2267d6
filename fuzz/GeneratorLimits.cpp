#include "GeneratorLimits.h"

#include <algorithm>

namespace zrn::fuzz {

Design withinGeneratorLimits(Design design) {
    std::erase(design.fontName, ';');

    auto& popup = design.popupMenuTable;
    const auto firstItem =
        std::find_if(popup.begin(), popup.end(), [](const std::string& entry) { return entry != kSeparatorItem; });
    std::fill(std::rotate(popup.begin(), firstItem, popup.end()), popup.end(), std::string());
    return design;
}

}  // namespace zrn::fuzz
