#pragma once

#include <cstddef>
#include <vector>

#include "ControlId.h"
#include "Design.h"

namespace zrn {

// The order of the controls is the order of their statements: the tab order
// (the first statement takes the focus first) and the stacking order (the
// last statement lies on top). Each function keeps the relative order of
// the controls it does not move and is false, with nothing changed, when
// the order stays as it was.

// The controls move to the end, on top of all others, in their own order.
bool bringToFront(Design& design, const std::vector<ControlId>& ids);
// The controls move to the start, below all others, in their own order.
bool sendToBack(Design& design, const std::vector<ControlId>& ids);
// The control takes the place in the order (from 0), the others closing up.
bool moveToPlace(Design& design, ControlId id, size_t place);

}  // namespace zrn
