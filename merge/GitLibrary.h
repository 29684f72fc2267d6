#pragma once

#include <git2.h>

#include <string>

namespace zrn {

// The few functions of libgit2 the merge uses, taken from its runtime library
// the first time a merge needs them, so that a run that merges nothing never
// loads libgit2 and the libraries it pulls in (Kerberos, TLS, SSH).
class GitLibrary {
public:
    // The one instance, loaded and initialised at the first call; ask
    // loaded() before using a function.
    static const GitLibrary& get();

    bool loaded() const { return error_.empty(); }
    // Why the library could not be loaded; empty when it was.
    const std::string& error() const { return error_; }

    decltype(&git_error_last) errorLast = nullptr;
    decltype(&git_merge_file_input_init) mergeFileInputInit = nullptr;
    decltype(&git_merge_file_options_init) mergeFileOptionsInit = nullptr;
    decltype(&git_merge_file) mergeFile = nullptr;
    decltype(&git_merge_file_result_free) mergeFileResultFree = nullptr;
    decltype(&git_diff_options_init) diffOptionsInit = nullptr;
    decltype(&git_diff_buffers) diffBuffers = nullptr;

    GitLibrary(const GitLibrary&) = delete;
    GitLibrary& operator=(const GitLibrary&) = delete;

private:
    GitLibrary();
    ~GitLibrary();

    void* handle_ = nullptr;
    decltype(&git_libgit2_shutdown) shutdown_ = nullptr;
    std::string error_;
};

}  // namespace zrn
