#include "GitMerge.h"

#include <limits>

#include "GitLibrary.h"

namespace zrn::GitMerge {

namespace {

std::string lastError(const GitLibrary& git) {
    const git_error* error = git.errorLast();
    return error && error->message ? error->message : "the merge failed";
}

git_merge_file_input input(const GitLibrary& git, std::string_view text) {
    git_merge_file_input in;
    git.mergeFileInputInit(&in, GIT_MERGE_FILE_INPUT_VERSION);
    in.ptr = text.data();
    in.size = text.size();
    return in;
}

int collectEdit(const git_diff_delta*, const git_diff_hunk* hunk, void* payload) {
    // Hunks count lines from 1; one that adds no lines (or removes none)
    // names the line after which the change stands.
    const auto begin = [](int start, int count) { return static_cast<size_t>(count == 0 ? start : start - 1); };
    const size_t oldBegin = begin(hunk->old_start, hunk->old_lines);
    const size_t newBegin = begin(hunk->new_start, hunk->new_lines);
    static_cast<std::vector<LineEdit>*>(payload)->push_back({oldBegin, oldBegin + static_cast<size_t>(hunk->old_lines),
                                                             newBegin,
                                                             newBegin + static_cast<size_t>(hunk->new_lines)});
    return 0;
}

}  // namespace

MergeOutput mergeWithMarkers(std::string_view base, std::string_view designer, std::string_view user, int markerSize) {
    const GitLibrary& git = GitLibrary::get();
    MergeOutput output;
    if (!git.loaded()) {
        output.error = git.error();
        return output;
    }
    if (markerSize > std::numeric_limits<unsigned short>::max()) {
        output.error = "too many of its lines look like conflict markers";
        return output;
    }
    const git_merge_file_input baseInput = input(git, base), designerInput = input(git, designer),
                               userInput = input(git, user);
    git_merge_file_options options;
    git.mergeFileOptionsInit(&options, GIT_MERGE_FILE_OPTIONS_VERSION);
    options.ancestor_label = "base";
    options.our_label = "designer";
    options.their_label = "user";
    // The base goes into each conflict, so that every side's own change can
    // be told from the lines it left alone.
    options.flags = GIT_MERGE_FILE_STYLE_DIFF3;
    options.marker_size = static_cast<unsigned short>(markerSize);
    git_merge_file_result result{};
    if (git.mergeFile(&result, &baseInput, &designerInput, &userInput, &options) != 0) {
        output.error = lastError(git);
        return output;
    }
    // A text with a NUL byte counts as binary, and binary files are not merged.
    if (result.ptr == nullptr && (base.size() + designer.size() + user.size()) != 0) {
        output.error = "a NUL byte makes it binary, not text";
    } else {
        output.ok = true;
        output.text.assign(result.ptr ? result.ptr : "", result.len);
    }
    git.mergeFileResultFree(&result);
    return output;
}

bool lineEdits(std::string_view oldText, std::string_view newText, std::vector<LineEdit>& edits) {
    const GitLibrary& git = GitLibrary::get();
    edits.clear();
    if (!git.loaded()) return false;
    git_diff_options options;
    git.diffOptionsInit(&options, GIT_DIFF_OPTIONS_VERSION);
    options.context_lines = 0;
    options.interhunk_lines = 0;
    options.flags = GIT_DIFF_FORCE_TEXT;
    return git.diffBuffers(oldText.data(), oldText.size(), nullptr, newText.data(), newText.size(), nullptr, &options,
                           nullptr, nullptr, collectEdit, nullptr, &edits) == 0;
}

}  // namespace zrn::GitMerge
