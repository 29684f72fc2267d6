#include "ControlOrder.h"

#include <algorithm>

namespace zrn {

namespace {

bool isAmong(const PlacedControl& control, const std::vector<ControlId>& ids) {
    return std::find(ids.begin(), ids.end(), ControlId{control.kind, control.index}) != ids.end();
}

// Puts the listed controls at the start (toStart) or the end, both groups
// keeping their order.
bool partitioned(Design& design, const std::vector<ControlId>& ids, bool toStart) {
    const auto before = design.controls;
    std::stable_partition(design.controls.begin(), design.controls.end(),
                          [&ids, toStart](const PlacedControl& control) { return isAmong(control, ids) == toStart; });
    return design.controls != before;
}

}  // namespace

bool bringToFront(Design& design, const std::vector<ControlId>& ids) { return partitioned(design, ids, false); }

bool sendToBack(Design& design, const std::vector<ControlId>& ids) { return partitioned(design, ids, true); }

bool moveToPlace(Design& design, ControlId id, size_t place) {
    auto& controls = design.controls;
    const auto found = std::find_if(controls.begin(), controls.end(), [id](const PlacedControl& control) {
        return control.kind == id.kind && control.index == id.index;
    });
    if (found == controls.end()) return false;
    const size_t from = static_cast<size_t>(found - controls.begin());
    place = std::min(place, controls.size() - 1);
    if (from == place) return false;
    const auto at = [&controls](size_t i) { return controls.begin() + static_cast<std::ptrdiff_t>(i); };
    if (from < place)
        std::rotate(at(from), at(from + 1), at(place + 1));
    else
        std::rotate(at(place), at(from), at(from + 1));
    return true;
}

}  // namespace zrn
