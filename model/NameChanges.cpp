#include "NameChanges.h"

#include <algorithm>

#include "ControlNames.h"
#include "NumberText.h"

namespace zrn {

NameChanges nameChangesSince(const SavedNames& saved, const Design& now) {
    NameChanges changes{saved.handle, now.handle, {}, {}, {}};
    for (const auto& control : saved.controls) changes.savedNames.push_back(control.name);
    const auto names = generatedNames(now);
    std::vector<std::string> taken = names;
    for (const auto& control : saved.controls) taken.push_back(control.name);
    const auto isTaken = [&taken](const std::string& name) {
        return std::any_of(taken.begin(), taken.end(),
                           [&name](const std::string& other) { return sameNameIgnoringCase(other, name); });
    };
    for (const auto& [id, name, replaced] : saved.controls) {
        const size_t position = replaced ? names.size() : positionOf(now, id.kind, id.index);
        if (position < names.size()) {
            if (names[position] != name) changes.controls.push_back({name, names[position]});
            continue;
        }
        std::string kept = name + "Deleted";
        for (long long repeat = 2; isTaken(kept); ++repeat) kept = name + "Deleted" + integerText(repeat);
        taken.push_back(kept);
        changes.controls.push_back({name, kept});
        changes.deleted.push_back({name, kept});
    }
    return changes;
}

}  // namespace zrn
