#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "programimport/WindowPlaces.h"

namespace zrn {

// Replaces a range of a text; an empty range inserts before its begin.
struct TextEdit {
    TextRange range;
    std::string text;
    bool operator==(const TextEdit&) const = default;
};

// The text with the edits made. Edits never overlap; insertions at the
// same place go in the order given, before a range replaced from there.
std::string applyEdits(std::string_view text, std::vector<TextEdit> edits);

}  // namespace zrn
