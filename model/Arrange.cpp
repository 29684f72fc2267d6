#include "Arrange.h"

#include <algorithm>

#include "DesignEdits.h"
#include "Snap.h"
#include "Units.h"

namespace zrn {

namespace {

using A = Arrangement;

float whole(double twips) { return static_cast<float>(roundHalfEven(twips)); }

// The selected controls as the design holds them, in selection order; empty
// when one of them is missing.
std::vector<PlacedControl*> selectedControls(Design& design, const std::vector<ControlId>& selection) {
    std::vector<PlacedControl*> controls;
    controls.reserve(selection.size());
    for (const auto& id : selection) {
        PlacedControl* control = design.findControl(id.kind, id.index);
        if (!control) return {};
        controls.push_back(control);
    }
    return controls;
}

// Equal gaps between neighbours along one axis; the first and the last
// (by position) stay where they are.
void spaceEvenly(std::vector<PlacedControl*> controls, float PlacedControl::*position, float PlacedControl::*extent) {
    std::stable_sort(controls.begin(), controls.end(), [position](const PlacedControl* a, const PlacedControl* b) {
        return a->*position < b->*position;
    });
    const double first = controls.front()->*position;
    double extents = 0;
    for (size_t i = 0; i + 1 < controls.size(); ++i) extents += controls[i]->*extent;
    const double gap = (controls.back()->*position - first - extents) / static_cast<double>(controls.size() - 1);
    double before = 0;
    for (size_t i = 1; i + 1 < controls.size(); ++i) {
        before += controls[i - 1]->*extent;
        controls[i]->*position = whole(first + before + gap * static_cast<double>(i));
    }
}

// Moves the whole group so that its bounding box is centred in the area
// along one axis; the controls keep their places within the group.
void centreGroup(const std::vector<PlacedControl*>& controls, float PlacedControl::*position,
                 float PlacedControl::*extent, float areaStart, float areaExtent) {
    double low = controls.front()->*position;
    double high = low + controls.front()->*extent;
    for (const PlacedControl* control : controls) {
        low = std::min<double>(low, control->*position);
        high = std::max<double>(high, control->*position + control->*extent);
    }
    const double shift = whole(areaStart + (areaExtent - (high - low)) / 2 - low);
    for (PlacedControl* control : controls) control->*position = static_cast<float>(control->*position + shift);
}

}  // namespace

int controlsNeeded(Arrangement arrangement) {
    switch (arrangement) {
        case A::CentreInWindowHorizontally:
        case A::CentreInWindowVertically:
            return 1;
        case A::SpaceAcross:
        case A::SpaceDown:
            return 3;
        default:
            return 2;
    }
}

bool widthChangeable(const PlacedControl& control) { return handleResizes(control, 7); }

bool heightChangeable(const PlacedControl& control) { return handleResizes(control, 4); }

bool arrangeControls(Design& design, const std::vector<ControlId>& selection, ControlId primary,
                     Arrangement arrangement, const TwipsRect& clientArea) {
    if (static_cast<int>(selection.size()) < controlsNeeded(arrangement) ||
        std::find(selection.begin(), selection.end(), primary) == selection.end())
        return false;
    const std::vector<PlacedControl*> controls = selectedControls(design, selection);
    if (controls.empty()) return false;
    const PlacedControl anchor = *design.findControl(primary.kind, primary.index);
    for (PlacedControl* control : controls) {
        switch (arrangement) {
            case A::AlignLefts:
                control->left = anchor.left;
                break;
            case A::AlignRights:
                control->left = anchor.left + anchor.width - control->width;
                break;
            case A::AlignTops:
                control->top = anchor.top;
                break;
            case A::AlignBottoms:
                control->top = anchor.top + anchor.height - control->height;
                break;
            case A::AlignCentresHorizontally:
                control->left = whole(anchor.left + (anchor.width - control->width) / 2.0);
                break;
            case A::AlignCentresVertically:
                control->top = whole(anchor.top + (anchor.height - control->height) / 2.0);
                break;
            case A::SameWidth:
            case A::SameHeight:
            case A::SameSize:
                if (arrangement != A::SameHeight && widthChangeable(*control)) control->width = anchor.width;
                if (arrangement != A::SameWidth && heightChangeable(*control)) control->height = anchor.height;
                break;
            default:
                break;
        }
    }
    switch (arrangement) {
        case A::SpaceAcross:
            spaceEvenly(controls, &PlacedControl::left, &PlacedControl::width);
            break;
        case A::SpaceDown:
            spaceEvenly(controls, &PlacedControl::top, &PlacedControl::height);
            break;
        case A::CentreInWindowHorizontally:
            centreGroup(controls, &PlacedControl::left, &PlacedControl::width, clientArea.left, clientArea.width);
            break;
        case A::CentreInWindowVertically:
            centreGroup(controls, &PlacedControl::top, &PlacedControl::height, clientArea.top, clientArea.height);
            break;
        default:
            break;
    }
    return true;
}

bool moveControls(Design& design, const std::vector<ControlId>& selection, ControlId primary, float dx, float dy,
                  bool snap) {
    PlacedControl* lead = design.findControl(primary.kind, primary.index);
    if (!lead || std::find(selection.begin(), selection.end(), primary) == selection.end()) return false;
    const std::vector<PlacedControl*> controls = selectedControls(design, selection);
    if (controls.empty()) return false;
    // The primary control decides the step; the others follow it.
    PlacedControl moved = *lead;
    moved.left += dx;
    moved.top += dy;
    if (snap) snapTo(moved);
    const float stepX = moved.left - lead->left;
    const float stepY = moved.top - lead->top;
    for (PlacedControl* control : controls) {
        control->left += stepX;
        control->top += stepY;
    }
    return true;
}

bool resizeControls(Design& design, const std::vector<ControlId>& selection, float dw, float dh) {
    const std::vector<PlacedControl*> controls = selectedControls(design, selection);
    for (PlacedControl* control : controls) {
        if (widthChangeable(*control)) control->width = std::max(kMinControlTwips, control->width + dw);
        if (heightChangeable(*control)) control->height = std::max(kMinControlTwips, control->height + dh);
    }
    return !controls.empty();
}

bool setGeometryField(Design& design, const std::vector<ControlId>& selection, GeometryField field, float twips) {
    const std::vector<PlacedControl*> controls = selectedControls(design, selection);
    for (PlacedControl* control : controls) {
        switch (field) {
            case GeometryField::Left:
                control->left = twips;
                break;
            case GeometryField::Top:
                control->top = twips;
                break;
            case GeometryField::Width:
                if (widthChangeable(*control)) control->width = std::max(kMinControlTwips, twips);
                break;
            case GeometryField::Height:
                if (heightChangeable(*control)) control->height = std::max(kMinControlTwips, twips);
                break;
        }
    }
    return !controls.empty();
}

PixelRange controlFieldRange(GeometryField field) {
    const bool isSize = field == GeometryField::Width || field == GeometryField::Height;
    return {isSize ? 1 : -kMostPixels, kMostPixels};
}

PixelRange windowFieldRange(GeometryField field) {
    const float least = field == GeometryField::Width ? kMinWindowWidthTwips : kMinWindowHeightTwips;
    return {static_cast<int>(least) / kTwipsPerPixel, kMostPixels};
}

std::optional<GeometryField> fieldOutOfRange(const PlacedControl& control) {
    for (const auto& [field, twips] :
         {std::pair(GeometryField::Left, control.left), std::pair(GeometryField::Top, control.top),
          std::pair(GeometryField::Width, control.width), std::pair(GeometryField::Height, control.height)}) {
        const PixelRange range = controlFieldRange(field);
        const auto pixels = twipsToPixels(twips);
        if (!pixels || *pixels < range.lowest || *pixels > range.most) return field;
    }
    return std::nullopt;
}

std::string_view fieldName(GeometryField field) {
    switch (field) {
        case GeometryField::Left:
            return "Left";
        case GeometryField::Top:
            return "Top";
        case GeometryField::Width:
            return "Width";
        case GeometryField::Height:
            return "Height";
    }
    return {};
}

}  // namespace zrn
