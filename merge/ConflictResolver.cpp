#include "ConflictResolver.h"

#include <algorithm>
#include <string>
#include <tuple>

#include "GitMerge.h"
#include "ProgramLines.h"

namespace zrn {

namespace {

using GitMerge::LineEdit;
using Lines = std::vector<std::string_view>;

struct SideEdit {
    LineEdit edit;
    bool byDesigner;
    const Lines* sideLines;
};

std::vector<SideEdit> sideEdits(const MergedPiece& conflict, bool& ok) {
    const std::string base = joinedLines(conflict.base);
    std::vector<LineEdit> designerEdits, userEdits;
    ok = GitMerge::lineEdits(base, joinedLines(conflict.designer), designerEdits) &&
         GitMerge::lineEdits(base, joinedLines(conflict.user), userEdits);
    std::vector<SideEdit> edits;
    for (const auto& edit : designerEdits) edits.push_back({edit, true, &conflict.designer});
    for (const auto& edit : userEdits) edits.push_back({edit, false, &conflict.user});
    // The diff counts lines as these lists do; a change beyond them would
    // be a line the merge cannot place.
    ok = ok && std::all_of(edits.begin(), edits.end(), [&](const SideEdit& e) {
             return e.edit.oldBegin <= e.edit.oldEnd && e.edit.oldEnd <= conflict.base.size() &&
                    e.edit.newBegin <= e.edit.newEnd && e.edit.newEnd <= e.sideLines->size();
         });
    // Lines added before a base line come before a change of that line, and
    // where both sides add lines at one place the designer's come first.
    std::sort(edits.begin(), edits.end(), [](const SideEdit& a, const SideEdit& b) {
        const auto key = [](const SideEdit& e) {
            return std::tuple(e.edit.oldBegin, e.edit.oldEnd != e.edit.oldBegin, !e.byDesigner);
        };
        return key(a) < key(b);
    });
    return edits;
}

std::vector<std::string> fileLines(const Lines& lines) {
    std::vector<std::string> texts;
    for (const auto line : lines) texts.emplace_back(withoutLineEnd(line));
    return texts;
}

}  // namespace

std::optional<ResolvedConflict> resolveConflict(const MergedPiece& conflict, size_t userPartFrom) {
    bool ok = false;
    const std::vector<SideEdit> edits = sideEdits(conflict, ok);
    if (!ok) return std::nullopt;
    const Lines& base = conflict.base;
    ResolvedConflict resolved;
    auto& out = resolved.lines;
    const auto copyBase = [&](size_t from, size_t to, Lines& into) {
        into.insert(into.end(), base.begin() + static_cast<std::ptrdiff_t>(from),
                    base.begin() + static_cast<std::ptrdiff_t>(to));
    };
    size_t copied = 0;
    for (size_t first = 0; first < edits.size();) {
        // A group of changes that touch the same base lines, directly or
        // through one another.
        const size_t begin = edits[first].edit.oldBegin;
        size_t end = edits[first].edit.oldEnd;
        size_t last = first + 1;
        if (begin < end)
            for (; last < edits.size() && edits[last].edit.oldBegin < end && edits[last].edit.oldEnd > begin; ++last)
                end = std::max(end, edits[last].edit.oldEnd);
        const auto sideVersion = [&](bool byDesigner) {
            Lines version;
            size_t at = begin;
            for (size_t i = first; i < last; ++i) {
                const SideEdit& e = edits[i];
                if (e.byDesigner != byDesigner) continue;
                copyBase(at, e.edit.oldBegin, version);
                version.insert(version.end(), e.sideLines->begin() + static_cast<std::ptrdiff_t>(e.edit.newBegin),
                               e.sideLines->begin() + static_cast<std::ptrdiff_t>(e.edit.newEnd));
                at = e.edit.oldEnd;
            }
            copyBase(at, end, version);
            return version;
        };
        const bool byDesigner = std::any_of(edits.begin() + static_cast<std::ptrdiff_t>(first),
                                            edits.begin() + static_cast<std::ptrdiff_t>(last),
                                            [](const SideEdit& e) { return e.byDesigner; });
        const bool byUser = std::any_of(edits.begin() + static_cast<std::ptrdiff_t>(first),
                                        edits.begin() + static_cast<std::ptrdiff_t>(last),
                                        [](const SideEdit& e) { return !e.byDesigner; });
        // Sorted and grouped so, groups follow each other; anything else is
        // a diff this code does not understand, and nothing is written.
        if (begin < copied) return std::nullopt;
        copyBase(copied, begin, out);
        if (byDesigner && byUser) {
            const Lines designerVersion = sideVersion(true);
            const Lines userVersion = sideVersion(false);
            if (designerVersion == userVersion) {
                out.insert(out.end(), designerVersion.begin(), designerVersion.end());
            } else {
                const bool designerWins = begin < userPartFrom;
                resolved.conflicts.push_back(
                    {static_cast<int>(out.size()) + 1,
                     designerWins ? MergeConflict::Settled::ForDesigner : MergeConflict::Settled::ForUser,
                     fileLines(designerVersion), fileLines(userVersion)});
                if (designerWins)
                    for (const auto line : userVersion) {
                        const std::string& comment = resolved.keptComments.emplace_back(
                            std::string(kKeptCommentPrefix).append(withoutLineEnd(line)).append("\r\n"));
                        out.push_back(comment);
                    }
                const Lines& winner = designerWins ? designerVersion : userVersion;
                out.insert(out.end(), winner.begin(), winner.end());
            }
        } else {
            const Lines version = sideVersion(byDesigner);
            out.insert(out.end(), version.begin(), version.end());
        }
        copied = end;
        first = last;
    }
    copyBase(copied, base.size(), out);
    return resolved;
}

}  // namespace zrn
