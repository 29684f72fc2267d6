#include "ProgramInPlace.h"

#include <algorithm>

#include "InPlaceSave.h"
#include "text/Cp1252.h"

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

std::optional<ProgramInPlace> ProgramInPlace::resume(std::string bytes, size_t window, const Design& base,
                                                     std::string& error) {
    auto program = open(bytes, window, base, error);
    if (!program) return std::nullopt;
    // Read again, the program holds the controls of base in base's order.
    const auto& controls = program->places_.controls;
    if (controls.size() != base.controls.size() ||
        !std::equal(
            controls.begin(), controls.end(), base.controls.begin(),
            [](const ControlPlace& place, const PlacedControl& control) { return place.kind == control.kind; })) {
        error = "the program does not hold the window's controls as they were";
        return std::nullopt;
    }
    program->saved(std::move(bytes), base);
    return program;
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

ProgramInPlace::Shown ProgramInPlace::shown(const Design& now) const {
    const InPlaceSave save = saveInPlace(text_, places_, design_, now);
    Shown shown;
    shown.text = save.error.empty() ? save.program : text_;
    const InPlaceImport again = importProgramInPlace(shown.text, window_, now);
    const auto& controls = again.places.controls;
    std::vector<size_t> lineFeeds;
    for (size_t at = shown.text.find('\n'); at != std::string::npos; at = shown.text.find('\n', at + 1))
        lineFeeds.push_back(at);
    shown.map.ownerOfLine.assign(lineFeeds.size() + 1, ProgramMap::kNoControl);
    shown.map.statementLine.assign(now.controls.size(), ProgramMap::kNoControl);
    // The statements stand in the order of the design's controls, as long as
    // the program says what the design holds.
    if (!save.error.empty() || !again.import.imported || controls.size() != now.controls.size()) return shown;
    const auto lineOf = [&lineFeeds](size_t offset) {
        return static_cast<int>(std::lower_bound(lineFeeds.begin(), lineFeeds.end(), offset) - lineFeeds.begin());
    };
    for (size_t i = 0; i < controls.size(); ++i) {
        const int first = lineOf(controls[i].statement.begin);
        const int last = lineOf(controls[i].statement.end);
        shown.map.statementLine[i] = first;
        for (int line = first; line <= last; ++line)
            shown.map.ownerOfLine[static_cast<size_t>(line)] = static_cast<int>(i);
    }
    return shown;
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
