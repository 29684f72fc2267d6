#include "GeneratorLimits.h"

#include <algorithm>

namespace zrn::fuzz {

Design withinGeneratorLimits(Design design) {
    const auto dropReturns = [](std::string& text) { std::erase(text, '\r'); };
    dropReturns(design.caption);
    dropReturns(design.fontName);
    std::erase(design.fontName, ';');
    std::for_each(design.menuTable.begin(), design.menuTable.end(), dropReturns);
    std::for_each(design.popupMenuTable.begin(), design.popupMenuTable.end(), dropReturns);
    std::for_each(design.bmpButtonPictures.begin(), design.bmpButtonPictures.end(), dropReturns);
    for (auto& control : design.controls) dropReturns(control.text);

    auto& popup = design.popupMenuTable;
    const auto firstItem = std::find_if(popup.begin(), popup.end(),
                                        [](const std::string& entry) { return entry != kSeparatorItem; });
    std::fill(std::rotate(popup.begin(), firstItem, popup.end()), popup.end(), std::string());
    return design;
}

}  // namespace zrn::fuzz
