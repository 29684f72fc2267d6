#include "ControlCharacters.h"

#include <algorithm>

namespace zrn {

namespace {

bool isControl(char c) { return static_cast<unsigned char>(c) < 32; }

}  // namespace

bool hasControlCharacter(std::string_view text) { return std::any_of(text.begin(), text.end(), isControl); }

bool removeControlCharacters(std::string& text) { return std::erase_if(text, isControl) > 0; }

bool designHasControlCharacter(const Design& design) {
    const auto any = [](const auto& texts) {
        return std::any_of(texts.begin(), texts.end(),
                           [](const std::string& text) { return hasControlCharacter(text); });
    };
    return hasControlCharacter(design.caption) || hasControlCharacter(design.winType) ||
           hasControlCharacter(design.fontName) || any(design.menuTable) || any(design.popupMenuTable) ||
           any(design.bmpButtonPictures) ||
           std::any_of(design.controls.begin(), design.controls.end(),
                       [](const PlacedControl& control) { return hasControlCharacter(control.text); });
}

}  // namespace zrn
