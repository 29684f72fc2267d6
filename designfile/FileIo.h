#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zrn {

// The most a design file or a program read by the designer may hold: far
// beyond any written by hand, and still read in well under a second. A
// larger file was chosen by mistake (or made to do harm).
inline constexpr std::uintmax_t kLargestReadableBytes = 16 * 1024 * 1024;

struct FileReadResult {
    bool ok = false;
    bool missing = false;  // nothing at the path at all
    // Refused before it was read: no ordinary file (a device, a pipe, a
    // socket) or larger than kLargestReadableBytes.
    bool refused = false;
    std::string bytes;
    std::string error;  // the system's reason, or why it was refused, when not ok
};

// Reads the file at path (through any symbolic links). What is no ordinary
// file, and a file of more than kLargestReadableBytes, is refused before
// anything is read (error says why), so that nothing waits for a pipe or
// fills the memory from a device; a folder fails as the system says.
FileReadResult readFileBytes(const std::string& path);

// True when path leads (through any symbolic links) to an ordinary file: what
// a picture may be loaded from without waiting for a pipe or a device.
bool isOrdinaryFile(const std::string& path);

// Why a save may not replace the file at path, empty when it may. A symbolic
// link stands for the file it points to, except a link that another user
// made in a folder everyone may write to (the rule of the kernel's
// fs.protected_symlinks, which our own following of links would escape),
// which is never followed. An existing file must be an ordinary file,
// writable by this process (a read-only file or another user's is refused,
// as careful editors refuse it), and its folder must take the temporary file.
std::string whyFileCannotBeReplaced(const std::string& path);

// Replaces the file at path (the file a symbolic link points to, so the link
// stays a link) with bytes: a temporary file beside it is written, flushed to
// the disk and renamed over it, so a failed write leaves the earlier file as
// it was. A replaced file keeps its permission bits (and its owner, where the
// system allows). Returns the system's reason on failure, empty on success.
std::string writeFileAtomically(const std::string& path, const std::string& bytes);

struct FileToWrite {
    std::string path;
    std::string bytes;
};

struct FilesWriteResult {
    std::string failedPath;  // the file that could not be written
    std::string error;       // why; empty when every file was written
};

// Replaces several files as writeFileAtomically replaces one, together:
// every file is checked (whyFileCannotBeReplaced), then every new text is
// written to its temporary file and flushed to the disk, and only then are
// they renamed over their files, in order. So a file that may not be
// replaced, or a write that fails (a full disk), leaves every file as it was.
FilesWriteResult writeFilesTogether(const std::vector<FileToWrite>& files);

}  // namespace zrn
