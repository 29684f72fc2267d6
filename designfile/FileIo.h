#pragma once

#include <string>

namespace zrn {

struct FileReadResult {
    bool ok = false;
    bool missing = false;  // nothing at the path at all
    std::string bytes;
    std::string error;  // the system's reason when not ok
};

FileReadResult readFileBytes(const std::string& path);

// Why a save may not replace the file at path, empty when it may. A symbolic
// link stands for the file it points to. An existing file must be writable
// by this process (a read-only file or another user's is refused, as careful
// editors refuse it) and its folder must take the temporary file.
std::string whyFileCannotBeReplaced(const std::string& path);

// Replaces the file at path (the file a symbolic link points to, so the link
// stays a link) with bytes: a temporary file beside it is written, flushed to
// the disk and renamed over it, so a failed write leaves the earlier file as
// it was. A replaced file keeps its permission bits (and its owner, where the
// system allows). Returns the system's reason on failure, empty on success.
std::string writeFileAtomically(const std::string& path, const std::string& bytes);

}  // namespace zrn
