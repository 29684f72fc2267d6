#include "DesignEdits.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "MenuLines.h"
#include "MenuStrip.h"
#include "Snap.h"

namespace zrn {

namespace {

PlacedControl* findControl(Design& design, ControlId id) { return design.findControl(id.kind, id.index); }

// The text the resize and delete rules read: only some kinds' texts count,
// so a button captioned "TextBox1" is an ordinary button to them.
std::string_view ruleText(const PlacedControl& control) {
    return kindInfo(control.kind).textDrivesRules ? std::string_view(control.text) : std::string_view();
}

// The kind whose shared colour deleting the control puts back to white: the
// one whose first default name ("ListBox1"...) the control's rule text is,
// whatever kind the control itself is.
std::optional<ControlKind> colourResetKind(const PlacedControl& control, Design& design) {
    const std::string_view text = ruleText(control);
    for (const auto& info : controlKinds())
        if (design.sharedBackColor(info.kind) && text == std::string(info.creationText) + "1") return info.kind;
    return std::nullopt;
}

bool isBitmapSlot(int slot) { return slot >= 0 && slot < kBitmapSlots; }

}  // namespace

std::optional<ControlId> createControl(Design& design, ControlKind kind, const CreationGesture& gesture, bool snap) {
    const auto index = design.lowestFreeIndex(kind);
    if (!index) return std::nullopt;
    const ControlKindInfo& info = kindInfo(kind);
    PlacedControl control;
    control.kind = kind;
    control.index = *index;
    if (gesture.atNaturalSize) {
        control.left = gesture.anchorX;
        control.top = gesture.anchorY;
        control.width = static_cast<float>(info.naturalWidthTwips);
        control.height = static_cast<float>(info.naturalHeightTwips);
    } else {
        control.left = std::min(gesture.anchorX, gesture.cornerX);
        control.top = std::min(gesture.anchorY, gesture.cornerY);
        control.width = info.fixedWidthTwips ? static_cast<float>(info.fixedWidthTwips)
                                             : std::abs(gesture.cornerX - gesture.anchorX);
        control.height = info.fixedHeightTwips ? static_cast<float>(info.fixedHeightTwips)
                                               : std::abs(gesture.cornerY - gesture.anchorY);
    }
    if (!info.creationText.empty()) control.text = std::string(info.creationText) + std::to_string(*index);
    const std::int32_t* shared = design.sharedBackColor(kind);
    control.backColor = shared ? *shared : kButtonFace;
    control.foreColor = info.keepsOwnTextColor ? kBlack : design.foregroundColor;
    if (snap) snapTo(control);
    design.controls.push_back(std::move(control));
    return ControlId{kind, *index};
}

bool deleteControl(Design& design, ControlId id, DeleteWay way) {
    PlacedControl* control = findControl(design, id);
    if (!control) return false;
    // The key knows only the combobox's reset.
    const auto reset = colourResetKind(*control, design);
    const bool byKeyToo = id.kind == ControlKind::ComboBox && reset == ControlKind::ComboBox;
    if (reset && (way == DeleteWay::Command || byKeyToo)) *design.sharedBackColor(*reset) = kWhite;
    if (id.kind == ControlKind::BmpButton && isBitmapSlot(id.index))
        design.bmpButtonPictures[static_cast<size_t>(id.index)].clear();
    design.controls.erase(design.controls.begin() + (control - design.controls.data()));
    return true;
}

bool moveControl(Design& design, ControlId id, TwipsPoint startTopLeft, float dx, float dy, bool snap) {
    PlacedControl* control = findControl(design, id);
    if (!control) return false;
    control->left = startTopLeft.x + dx;
    control->top = startTopLeft.y + dy;
    if (snap) snapTo(*control);
    return true;
}

bool handleResizes(const PlacedControl& control, int handle) {
    if (handle < 0 || handle >= kHandleCount || control.kind == ControlKind::BmpButton) return false;
    const bool fixedHeight =
        kindInfo(control.kind).fixedHeightTwips != 0 || ruleText(control).find("TextBox") != std::string_view::npos;
    return !fixedHeight || handleResizesFixedHeight(handle);
}

bool resizeControl(Design& design, ControlId id, int handle, const TwipsRect& start, float dx, float dy) {
    PlacedControl* control = findControl(design, id);
    if (!control || !handleResizes(*control, handle)) return false;
    const TwipsRect outline = resizedByHandle(handle, start, dx, dy);
    control->left = outline.left;
    control->top = outline.top;
    control->width = outline.width;
    control->height = outline.height;
    return true;
}

bool setCaption(Design& design, std::optional<ControlId> target, const std::string& text) {
    if (!target) {
        design.caption = text;
        return true;
    }
    PlacedControl* control = findControl(design, *target);
    if (!control || !kindInfo(control->kind).hasCaption) return false;
    control->text = text;
    return true;
}

bool setControlText(Design& design, ControlId id, const std::string& text) {
    PlacedControl* control = findControl(design, id);
    if (!control) return false;
    control->text = text;
    return true;
}

void setForegroundColor(Design& design, std::int32_t color) {
    design.foregroundColor = color;
    for (auto& control : design.controls)
        if (kindInfo(control.kind).showsTextColor) control.foreColor = color;
}

bool setBackgroundColor(Design& design, std::optional<ControlId> target, std::int32_t color) {
    if (!target) {
        design.backColor = color;
        for (auto& control : design.controls)
            if (kindInfo(control.kind).takesWindowBackground) control.backColor = color;
        return true;
    }
    PlacedControl* chosen = findControl(design, *target);
    if (!chosen) return false;
    if (std::int32_t* shared = design.sharedBackColor(target->kind)) {
        *shared = color;
        for (auto& control : design.controls)
            if (control.kind == target->kind) control.backColor = color;
        return true;
    }
    if (target->kind != ControlKind::GraphicBox) return false;
    chosen->backColor = color;
    return true;
}

void setWindowType(Design& design, const std::string& type) { design.winType = type; }

void setFontName(Design& design, const std::string& name) { design.fontName = name; }

void setCanvasSize(Design& design, float width, float height) {
    design.width = width;
    design.height = height;
}

bool setBitmap(Design& design, ControlId id, int slot, const std::string& path, std::optional<TwipsPoint> pictureSize) {
    PlacedControl* control = findControl(design, id);
    if (!control || control->kind != ControlKind::BmpButton || !isBitmapSlot(slot)) return false;
    design.bmpButtonPictures[static_cast<size_t>(slot)] = path;
    control->text.clear();
    if (pictureSize) {
        control->width = pictureSize->x;
        control->height = pictureSize->y;
    }
    return true;
}

void setBitmapPath(Design& design, int slot, const std::string& path) {
    if (isBitmapSlot(slot)) design.bmpButtonPictures[static_cast<size_t>(slot)] = path;
}

void storeMenuBar(Design& design, std::vector<std::string> lines) {
    storeMenuBarLines(std::move(lines), design);
    if (design.hasMenuBar())
        showMenu(design);
    else
        removeMenu(design);
}

void storePopupMenu(Design& design, std::vector<std::string> lines) { storePopupMenuLines(std::move(lines), design); }

}  // namespace zrn
