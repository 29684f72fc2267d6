#include "ProgramWarnings.h"

#include "ProgramMap.h"

namespace zrn {

std::vector<std::string> programWarnings(const Design& design) {
    std::vector<std::string> warnings;
    const std::vector<std::string> names = generatedNames(design);
    for (size_t i = 0; i < design.controls.size(); ++i) {
        const PlacedControl& control = design.controls[i];
        if (control.kind == ControlKind::BmpButton && design.bitmapFor(control.index).empty())
            warnings.push_back("Warning: " + names[i] +
                               " has no picture, and Liberty BASIC stops at its empty bitmap name: choose one "
                               "with BMP Btn Pic.");
    }
    return warnings;
}

}  // namespace zrn
