#pragma once

#include <string>
#include <utility>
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

// How the names in a program saved then become the names of the design now.
struct NameChanges {
    struct Renamed {
        std::string from;
        std::string to;
    };
    std::string handleFrom;  // equal to handleTo when the handle stays
    std::string handleTo;
    // Controls whose generated name changed, and deleted controls, whose
    // name becomes one of its own that no control of the design has, so
    // that the code written for them stays apart ("radiobutton2Deleted").
    std::vector<Renamed> controls;
    std::vector<Renamed> deleted;  // also listed in controls
    // Every control's generated name at the save, in order: a design file
    // that gives other names is not the one saved then.
    std::vector<std::string> savedNames;

    bool empty() const { return handleFrom == handleTo && controls.empty(); }
};

NameChanges nameChangesSince(const SavedNames& saved, const Design& now);

}  // namespace zrn
