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

// Writes through a temporary file beside the target and renames it over the
// target, so a failed write leaves the earlier file as it was. Returns the
// system's reason on failure, empty on success.
std::string writeFileAtomically(const std::string& path, const std::string& bytes);

}  // namespace zrn
