#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "MergeConflict.h"
#include "MergedText.h"

namespace zrn {

// Settles one conflict of the merge. Within it each side's changes are
// found again, line by line; changes that do not touch the same lines (one
// beside the other, or both adding lines at one place) are all applied, and
// where they do touch the same lines the designer's version wins in the part
// of the program the designer generates (before userPartFrom, an index into
// the conflict's base lines) and the user's everywhere after it.
struct ResolvedConflict {
    std::vector<std::string_view> lines;
    // Lines counted from the first of `lines`.
    std::vector<MergeConflict> conflicts;
};

std::optional<ResolvedConflict> resolveConflict(const MergedPiece& conflict, size_t userPartFrom);

}  // namespace zrn
