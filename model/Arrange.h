#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "ControlId.h"
#include "Design.h"
#include "HandleGeometry.h"

namespace zrn {

// Edits of several controls at once: the Align commands, moving the whole
// selection, and the arrow keys. The primary control is the one clicked
// last; alignments and sizes are taken from it.

enum class Arrangement {
    AlignLefts,
    AlignRights,
    AlignTops,
    AlignBottoms,
    // Horizontally: one vertical centre line (a column); vertically: one
    // horizontal centre line (a row).
    AlignCentresHorizontally,
    AlignCentresVertically,
    SameWidth,
    SameHeight,
    SameSize,
    // The outermost controls stay; the gaps between neighbours become equal.
    SpaceAcross,
    SpaceDown,
    CentreInWindowHorizontally,
    CentreInWindowVertically,
};

// How many selected controls an arrangement needs before it can do
// anything: one to centre in the window, three to space, two otherwise.
int controlsNeeded(Arrangement arrangement);

// Whether the control's width, or its height, may change: never a
// bmpbutton's, and the height of a combobox or a textbox whose text holds
// "TextBox" stays (as with the sizing handles).
bool widthChangeable(const PlacedControl& control);
bool heightChangeable(const PlacedControl& control);

// Applies the arrangement to the selected controls. clientArea is the part
// of the canvas the designed window's controls see (below the menu strip),
// for centring. Positions come out in whole twips. False when too few
// controls are selected or the primary is not among them.
bool arrangeControls(Design& design, const std::vector<ControlId>& selection, ControlId primary,
                     Arrangement arrangement, const TwipsRect& clientArea);

// Moves the selected controls together by (dx, dy) twips from where the
// design has them. With snap the primary snaps and the others keep their
// offsets from it. False when the primary is not among them.
bool moveControls(Design& design, const std::vector<ControlId>& selection, ControlId primary, float dx, float dy,
                  bool snap);

// Changes the width and height of the selected controls by (dw, dh) twips,
// each only where it may change and never below kMinControlTwips.
bool resizeControls(Design& design, const std::vector<ControlId>& selection, float dw, float dh);

// One of the panel's position fields set on the selected controls: left
// and top as given (canvas twips), width and height only where they may
// change, never below kMinControlTwips. False when nothing changed hands.
enum class GeometryField { Left, Top, Width, Height };
bool setGeometryField(Design& design, const std::vector<ControlId>& selection, GeometryField field, float twips);

// The pixels a field takes, in the panel and in a pasted control alike:
// positions whose twips fit in 16 bits, sizes from one pixel (a control) or
// from the smallest window.
inline constexpr int kMostPixels = 32767 / kTwipsPerPixel;
struct PixelRange {
    int lowest, most;
};
PixelRange controlFieldRange(GeometryField field);
PixelRange windowFieldRange(GeometryField field);
// The first field whose pixels (the top as in a window without a menu bar)
// are outside its range, or none.
std::optional<GeometryField> fieldOutOfRange(const PlacedControl& control);
// "Left", "Top", "Width", "Height", as the panel labels them.
std::string_view fieldName(GeometryField field);

// The arrow keys' steps: a pixel, or with Ctrl a snap step.
inline constexpr float kNudgeTwips = 15;
inline constexpr float kNudgeSnapTwips = 100;

}  // namespace zrn
