#include "SavedNames.h"

#include "ControlNames.h"

namespace zrn {

void SavedNames::forget(ControlId id) {
    for (auto& saved : controls)
        if (saved.id == id) saved.replaced = true;
}

SavedNames savedNamesOf(const Design& design) {
    SavedNames saved;
    saved.handle = design.handle;
    const auto names = generatedNames(design);
    for (size_t i = 0; i < names.size(); ++i)
        saved.controls.push_back({{design.controls[i].kind, design.controls[i].index}, names[i]});
    return saved;
}

}  // namespace zrn
