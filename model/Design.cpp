#include "Design.h"

#include <bitset>

namespace zrn {

PlacedControl* Design::findControl(ControlKind kind, int index) {
    for (auto& control : controls)
        if (control.kind == kind && control.index == index) return &control;
    return nullptr;
}

std::optional<int> Design::lowestFreeIndex(ControlKind kind) const {
    std::bitset<kMaxControlIndex + 1> taken;
    for (const auto& control : controls)
        if (control.kind == kind && control.index >= 0 && control.index <= kMaxControlIndex)
            taken.set(static_cast<size_t>(control.index));
    for (int index = 1; index <= kMaxControlIndex; ++index)
        if (!taken.test(static_cast<size_t>(index))) return index;
    return std::nullopt;
}

std::int32_t* Design::sharedBackColor(ControlKind kind) {
    switch (kind) {
        case ControlKind::TextBox:
            return &textboxColor;
        case ControlKind::ComboBox:
            return &comboboxColor;
        case ControlKind::ListBox:
            return &listboxColor;
        case ControlKind::TextEditor:
            return &texteditorColor;
        default:
            return nullptr;
    }
}

const std::int32_t* Design::sharedBackColor(ControlKind kind) const {
    return const_cast<Design*>(this)->sharedBackColor(kind);
}

std::string Design::bitmapFor(int index) const {
    if (index < 0 || index >= kBitmapSlots) return {};
    return bmpButtonPictures[static_cast<size_t>(index)];
}

void Design::resetCanvas() {
    Design fresh;
    fresh.winType = winType;
    fresh.foregroundColor = foregroundColor;
    fresh.texteditorColor = texteditorColor;
    fresh.textboxColor = textboxColor;
    fresh.comboboxColor = comboboxColor;
    fresh.listboxColor = listboxColor;
    fresh.bmpButtonPictures = bmpButtonPictures;
    *this = std::move(fresh);
}

}  // namespace zrn
