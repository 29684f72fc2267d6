#pragma once

#include <string>
#include <vector>

#include "Design.h"
#include "SavedNames.h"

namespace zrn {

// How the names a program was saved with become the names of the design now.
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
