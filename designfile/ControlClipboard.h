#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/Arrange.h"
#include "model/ControlId.h"
#include "model/Design.h"
#include "model/HandleGeometry.h"

namespace zrn {

// Controls on the clipboard: design-file control lines, one a line, so that
// they can be pasted into another designer or into a text editor and back.
// Each line carries the control's index as its number (so a default text can
// be recognised) and its top as in a window without a menu bar.

// One control read back from clipboard text: what its line gives, the
// colours the kind takes from a design excepted.
struct CopiedControl {
    PlacedControl control;  // index as the line gives it
    std::string bitmap;     // a bmpbutton's picture path
};

// The lines of the given controls, in the design's order, CR LF after each.
std::string controlLinesText(const Design& design, const std::vector<ControlId>& ids);
// The Liberty BASIC statements the generated program holds for the given
// controls, in the design's order, CR LF after each.
std::string controlStatementsText(const Design& design, const std::vector<ControlId>& ids);

// A line of clipboard text that is not pasted, and why: a text that cannot
// be saved (the first such character), a field out of its range, or else
// no control line at all.
struct LeftOutLine {
    int lineNumber = 0;  // from 1, blank lines counted
    std::optional<char32_t> refusedCharacter;
    std::optional<GeometryField> fieldOutOfRange;
};

struct ReadControls {
    std::vector<CopiedControl> controls;
    std::vector<LeftOutLine> leftOut;
};

// The controls of clipboard text, and the lines that are none. A control
// line is a kind's tag, an index from 1 to 255 and four numbers, each
// followed by "/"; it is taken as typing and the panel's fields would take
// it: its texts must be savable and its geometry within the panel's ranges.
ReadControls readControlLines(std::string_view text);

// Whether a line of clipboard text holds a control character (a tab, a lone
// CR...), which no text of a design may hold: such a paste is refused, as
// typing one is.
bool linesHoldControlCharacter(std::string_view text);

// Adds the controls to the design, each at the lowest free index of its
// kind. A text that was its kind's default for the old index ("Button3")
// becomes the default for the new one; kinds whose text the lines do not
// carry take the default of the new index. Colours come from the design as
// they do for a control read from a file. Placed at `at` (the group's top
// left, snapped when snap is on), or else one snap step right of and below
// where the lines have them, and one more step for each time the same paste
// would land exactly on controls already there. Controls whose kind has no
// free index are left out. Returns the new controls, in order.
std::vector<ControlId> pasteControls(Design& design, const std::vector<CopiedControl>& controls,
                                     std::optional<TwipsPoint> at, bool snap);

}  // namespace zrn
