#include "ProgramInPlace.h"

#include "InPlaceSave.h"
#include "designfile/Cp1252.h"

namespace zrn {

std::optional<ProgramInPlace> ProgramInPlace::open(std::string bytes, size_t window, const Design& start,
                                                   std::string& error) {
    InPlaceImport opened = importProgramInPlace(cp1252ToUtf8(bytes), window, start);
    if (!opened.import.imported) {
        error = opened.import.error;
        return std::nullopt;
    }
    return ProgramInPlace(std::move(bytes), window, std::move(opened));
}

ProgramInPlace::ProgramInPlace(std::string bytes, size_t window, InPlaceImport opened)
    : bytes_(std::move(bytes)),
      text_(cp1252ToUtf8(bytes_)),
      window_(window),
      places_(std::move(opened.places)),
      design_(std::move(opened.import.design)),
      notes_(std::move(opened.import.notes)) {}

ProgramInPlace::Saving ProgramInPlace::save(const Design& now) const {
    const InPlaceSave save = saveInPlace(text_, places_, design_, now);
    Saving saving;
    saving.error = save.error;
    saving.notes = save.notes;
    // Unchanged bytes are written back as they were read, whatever the code
    // page makes of them.
    if (save.error.empty()) saving.bytes = save.edits.empty() ? bytes_ : utf8ToCp1252(save.program);
    return saving;
}

void ProgramInPlace::saved(std::string bytes, const Design& now) {
    bytes_ = std::move(bytes);
    text_ = cp1252ToUtf8(bytes_);
    InPlaceImport again = importProgramInPlace(text_, window_, now);
    // The controls keep the numbers the designer gave them: the program's
    // order is theirs, deleted ones gone and new ones last.
    if (again.import.imported && again.places.controls.size() == now.controls.size())
        for (size_t i = 0; i < now.controls.size(); ++i) {
            again.places.controls[i].kind = now.controls[i].kind;
            again.places.controls[i].index = now.controls[i].index;
        }
    places_ = std::move(again.places);
    design_ = now;
}

}  // namespace zrn
