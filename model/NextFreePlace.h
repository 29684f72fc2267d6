#pragma once

#include "Design.h"
#include "HandleGeometry.h"

namespace zrn {

// Where a control of the kind, at its natural size, goes when it is created
// from the keyboard: below the last control created (the design's last),
// at its left, a margin apart, and further down past every control it
// would overlap; in the window's upper-left corner when there is none.
TwipsPoint nextFreePlace(const Design& design, ControlKind kind);

}  // namespace zrn
