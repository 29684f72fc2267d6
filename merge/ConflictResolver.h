#pragma once

#include <list>
#include <optional>
#include <string>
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
// the conflict's base lines) and the user's everywhere after it. Where the
// designer's version wins, the user's lines stay right above it as comments
// ("'ZRN kept: " and the line), so that no line of the user's is dropped
// without a trace.
struct ResolvedConflict {
    std::vector<std::string_view> lines;
    // Lines counted from the first of `lines`.
    std::vector<MergeConflict> conflicts;
    // The comment lines that `lines` points into (a list: they never move).
    std::list<std::string> keptComments;
};

// What begins each line of the user's kept as a comment above the designer's.
inline constexpr std::string_view kKeptCommentPrefix = "'ZRN kept: ";

std::optional<ResolvedConflict> resolveConflict(const MergedPiece& conflict, size_t userPartFrom);

}  // namespace zrn
