#pragma once

#include <string>
#include <vector>

#include "MergeConflict.h"

namespace zrn {

// Tells, conflict by conflict, which lines of the merged program were
// settled for whom and what the other side's version was: a heading line
// per conflict and its lines indented, in UTF-8.
std::vector<std::string> conflictReportLines(const std::vector<MergeConflict>& conflicts);

}  // namespace zrn
