#include "GitLibrary.h"

#include <dlfcn.h>

#include <type_traits>

namespace zrn {

namespace {

// The runtime library of the libgit2 the program was built against, by its
// soname, as the dynamic linker would have found it.
constexpr const char* kSoname = "libgit2.so." LIBGIT2_SOVERSION;

}  // namespace

const GitLibrary& GitLibrary::get() {
    static const GitLibrary library;
    return library;
}

GitLibrary::GitLibrary() {
    handle_ = dlopen(kSoname, RTLD_NOW | RTLD_LOCAL);
    if (!handle_) {
        const char* reason = dlerror();
        error_ = std::string("libgit2 (") + kSoname + ") could not be loaded" +
                 (reason ? std::string(": ") + reason : std::string()) + "; install the package that provides it";
        return;
    }
    bool missing = false;
    const auto take = [&](auto& function, const char* name) {
        function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(handle_, name));
        if (!function && !missing) {
            missing = true;
            error_ = std::string("libgit2 (") + kSoname + ") has no function " + name;
        }
    };
    decltype(&git_libgit2_init) init = nullptr;
    take(init, "git_libgit2_init");
    take(shutdown_, "git_libgit2_shutdown");
    take(errorLast, "git_error_last");
    take(mergeFileInputInit, "git_merge_file_input_init");
    take(mergeFileOptionsInit, "git_merge_file_options_init");
    take(mergeFile, "git_merge_file");
    take(mergeFileResultFree, "git_merge_file_result_free");
    take(diffOptionsInit, "git_diff_options_init");
    take(diffBuffers, "git_diff_buffers");
    if (missing) {
        shutdown_ = nullptr;
        return;
    }
    // libgit2 wants its global state set up once before any call.
    if (init() < 0) {
        error_ = std::string("libgit2 (") + kSoname + ") could not set itself up";
        shutdown_ = nullptr;
    }
}

GitLibrary::~GitLibrary() {
    if (shutdown_) shutdown_();
    // The library stays mapped until the process ends: its own exit handlers
    // may still run.
}

}  // namespace zrn
