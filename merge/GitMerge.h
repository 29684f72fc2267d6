#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zrn {

// libgit2's line merging and line diffs, on buffers, without a repository.
namespace GitMerge {

struct MergeOutput {
    bool ok = false;
    std::string text;   // the merge, conflicts in diff3 style
    std::string error;  // libgit2's reason when not ok
};

// Merges the changes from base to designer and from base to user, marking
// each conflict with markers markerSize long.
MergeOutput mergeWithMarkers(std::string_view base, std::string_view designer, std::string_view user, int markerSize);

// One change from an old list of lines to a new one: the old lines
// [oldBegin, oldEnd) become the new lines [newBegin, newEnd). An insertion
// has oldBegin == oldEnd, the old line it comes before.
struct LineEdit {
    size_t oldBegin, oldEnd, newBegin, newEnd;
};

// The changes from oldText to newText, in order; none when libgit2 fails.
bool lineEdits(std::string_view oldText, std::string_view newText, std::vector<LineEdit>& edits);

}  // namespace GitMerge

}  // namespace zrn
