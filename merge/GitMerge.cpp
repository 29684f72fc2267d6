#include "GitMerge.h"

#include <git2.h>

#include <limits>

namespace zrn::GitMerge {

namespace {

// libgit2 wants its global state set up once before any call.
void initialiseLibrary() {
    struct Library {
        Library() { git_libgit2_init(); }
        ~Library() { git_libgit2_shutdown(); }
    };
    static const Library library;
}

std::string lastError() {
    const git_error* error = git_error_last();
    return error && error->message ? error->message : "the merge failed";
}

git_merge_file_input input(std::string_view text) {
    git_merge_file_input in;
    git_merge_file_input_init(&in, GIT_MERGE_FILE_INPUT_VERSION);
    in.ptr = text.data();
    in.size = text.size();
    return in;
}

int collectEdit(const git_diff_delta*, const git_diff_hunk* hunk, void* payload) {
    // Hunks count lines from 1; one that adds no lines (or removes none)
    // names the line after which the change stands.
    const auto begin = [](int start, int count) {
        return static_cast<size_t>(count == 0 ? start : start - 1);
    };
    const size_t oldBegin = begin(hunk->old_start, hunk->old_lines);
    const size_t newBegin = begin(hunk->new_start, hunk->new_lines);
    static_cast<std::vector<LineEdit>*>(payload)->push_back(
        {oldBegin, oldBegin + static_cast<size_t>(hunk->old_lines), newBegin,
         newBegin + static_cast<size_t>(hunk->new_lines)});
    return 0;
}

}  // namespace

MergeOutput mergeWithMarkers(std::string_view base, std::string_view designer, std::string_view user,
                             int markerSize) {
    initialiseLibrary();
    MergeOutput output;
    if (markerSize > std::numeric_limits<unsigned short>::max()) {
        output.error = "too many of its lines look like conflict markers";
        return output;
    }
    const git_merge_file_input baseInput = input(base), designerInput = input(designer),
                               userInput = input(user);
    git_merge_file_options options;
    git_merge_file_options_init(&options, GIT_MERGE_FILE_OPTIONS_VERSION);
    options.ancestor_label = "base";
    options.our_label = "designer";
    options.their_label = "user";
    // The base goes into each conflict, so that every side's own change can
    // be told from the lines it left alone.
    options.flags = GIT_MERGE_FILE_STYLE_DIFF3;
    options.marker_size = static_cast<unsigned short>(markerSize);
    git_merge_file_result result{};
    if (git_merge_file(&result, &baseInput, &designerInput, &userInput, &options) != 0) {
        output.error = lastError();
        return output;
    }
    // A text with a NUL byte counts as binary, and binary files are not merged.
    if (result.ptr == nullptr && (base.size() + designer.size() + user.size()) != 0) {
        output.error = "a NUL byte makes it binary, not text";
    } else {
        output.ok = true;
        output.text.assign(result.ptr ? result.ptr : "", result.len);
    }
    git_merge_file_result_free(&result);
    return output;
}

bool lineEdits(std::string_view oldText, std::string_view newText, std::vector<LineEdit>& edits) {
    initialiseLibrary();
    git_diff_options options;
    git_diff_options_init(&options, GIT_DIFF_OPTIONS_VERSION);
    options.context_lines = 0;
    options.interhunk_lines = 0;
    options.flags = GIT_DIFF_FORCE_TEXT;
    edits.clear();
    return git_diff_buffers(oldText.data(), oldText.size(), nullptr, newText.data(), newText.size(), nullptr,
                            &options, nullptr, nullptr, collectEdit, nullptr, &edits) == 0;
}

}  // namespace zrn::GitMerge
