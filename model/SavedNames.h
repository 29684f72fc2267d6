#pragma once

#include <string>
#include <vector>

#include "ControlId.h"
#include "Design.h"

namespace zrn {

// The names a design's program used when it was last saved or opened: the
// window's handle and each control's generated name, by the control's
// identity (kind and index), in the design's order.
struct SavedNames {
    struct Control {
        ControlId id;
        std::string name;
        bool replaced = false;  // see forget
        bool operator==(const Control&) const = default;
    };
    std::string handle = "main";
    std::vector<Control> controls;

    // A control created since, at an index a control of the snapshot held,
    // is another control: the saved one counts as deleted, so that its code
    // does not follow the newcomer.
    void forget(ControlId id);
    bool operator==(const SavedNames&) const = default;
};

SavedNames savedNamesOf(const Design& design);

}  // namespace zrn
