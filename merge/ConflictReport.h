#pragma once

#include <string>
#include <vector>

#include "MergeConflict.h"

namespace zrn {

// Tells, conflict by conflict, which lines of the merged program were
// settled for whom and what the other side's version was: a heading line
// per conflict and every line of that version indented (none left out), in
// UTF-8. Where the designer's version was kept, the heading says that the
// user's lines stay above it as comments.
std::vector<std::string> conflictReportLines(const std::vector<MergeConflict>& conflicts);

}  // namespace zrn
