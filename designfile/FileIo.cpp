#include "FileIo.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <random>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zrn {

namespace fs = std::filesystem;

namespace {

// As many links as the kernel follows before it gives up with ELOOP.
constexpr int kMaxLinkHops = 40;
constexpr int kTemporaryNameAttempts = 100;

std::string systemReason(int error) { return std::strerror(error); }

const char* const kNotAnOrdinaryFile = "it is not an ordinary file (a device, a pipe or a socket)";

std::string tooLarge(std::uintmax_t size) {
    constexpr std::uintmax_t kMegabyte = 1024 * 1024;
    return "it holds " + std::to_string((size + kMegabyte - 1) / kMegabyte) +
           " MB, more than any design file or program (" + std::to_string(kLargestReadableBytes / kMegabyte) +
           " MB at most)";
}

// Why a file is no file to read, from what the system says of it: a pipe or
// a device would never end, and a huge file takes long and fills the memory.
std::string whyNotToRead(const struct stat& info) {
    if (!S_ISREG(info.st_mode)) return kNotAnOrdinaryFile;
    if (static_cast<std::uintmax_t>(info.st_size) > kLargestReadableBytes)
        return tooLarge(static_cast<std::uintmax_t>(info.st_size));
    return {};
}

std::string folderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// The file a save really replaces: path itself, or the file at the end of
// its chain of symbolic links (which need not exist yet).
struct SaveTarget {
    std::string path;
    bool exists = false;
    struct stat info {};
    int error = 0;        // why the chain could not be followed
    std::string refusal;  // why a link in the chain is not followed
};

// The rule of the kernel's fs.protected_symlinks, which our own following of
// links escapes: in a sticky folder that everyone may write to (/tmp), a link
// is followed only when it belongs to whoever follows it or to the folder's
// owner. Else another user could plant a link there that makes our save
// replace any file of ours. Empty when the link at path may be followed.
std::string whyLinkIsNotFollowed(const std::string& path, const struct stat& link) {
    const std::string folder = folderOf(path);
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0) return systemReason(errno);
    const bool shared = (info.st_mode & S_ISVTX) && (info.st_mode & S_IWOTH);
    if (!shared || link.st_uid == ::geteuid() || link.st_uid == info.st_uid) return {};
    return "the symbolic link \"" + path + "\" belongs to another user, in a folder that everyone may write to (\"" +
           folder + "\"), so it is not followed";
}

SaveTarget saveTargetOf(const std::string& path) {
    SaveTarget target;
    target.path = path;
    for (int hops = 0;; ++hops) {
        if (::lstat(target.path.c_str(), &target.info) != 0) {
            if (errno != ENOENT) target.error = errno;
            return target;
        }
        if (!S_ISLNK(target.info.st_mode)) {
            target.exists = true;
            return target;
        }
        target.refusal = whyLinkIsNotFollowed(target.path, target.info);
        if (!target.refusal.empty()) return target;
        if (hops == kMaxLinkHops) {
            target.error = ELOOP;
            return target;
        }
        std::error_code status;
        const fs::path link = fs::read_symlink(target.path, status);
        if (status) {
            target.error = status.value();
            return target;
        }
        target.path = link.is_absolute() ? link.string() : (fs::path(folderOf(target.path)) / link).string();
    }
}

std::string whyTargetCannotBeReplaced(const SaveTarget& target) {
    if (!target.refusal.empty()) return target.refusal;
    if (target.error) return systemReason(target.error);
    if (target.exists && S_ISDIR(target.info.st_mode)) return systemReason(EISDIR);
    // A pipe would take the text and keep it from the next read, a device
    // would be replaced by a file.
    if (target.exists && !S_ISREG(target.info.st_mode)) return kNotAnOrdinaryFile;
    // The effective ids decide, as they do for the writing itself.
    if (target.exists && ::faccessat(AT_FDCWD, target.path.c_str(), W_OK, AT_EACCESS) != 0) return systemReason(errno);
    if (::faccessat(AT_FDCWD, folderOf(target.path).c_str(), W_OK | X_OK, AT_EACCESS) != 0) return systemReason(errno);
    return {};
}

// Creates a fresh file in folder; new files get the usual 0666 less the umask.
int createTemporaryFile(const std::string& folder, std::string& name) {
    std::random_device random;
    for (int attempt = 0; attempt < kTemporaryNameAttempts; ++attempt) {
        name = folder + "/.zrn-save-" + std::to_string(random());
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

// Only root may give a file away; anyone may keep its group when they belong
// to it. Failing both, the new file is ours, as any editor's would be.
bool tryToKeepOwner(int fd, const struct stat& replaced) {
    return ::fchown(fd, replaced.st_uid, replaced.st_gid) == 0 ||
           ::fchown(fd, static_cast<uid_t>(-1), replaced.st_gid) == 0;
}

// The replaced file's owner (where allowed) and permission bits; the mode
// comes last because a change of owner may clear the set-id bits.
bool keepOwnerAndMode(int fd, const struct stat& replaced) {
    struct stat mine {};
    if (::fstat(fd, &mine) != 0) return false;
    if (mine.st_uid != replaced.st_uid || mine.st_gid != replaced.st_gid) tryToKeepOwner(fd, replaced);
    return ::fchmod(fd, replaced.st_mode & 07777) == 0;
}

bool writeAll(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t count = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) {
            if (count == 0) errno = EIO;
            return false;
        }
        done += static_cast<size_t>(count);
    }
    return true;
}

// Makes the rename itself survive a crash; a folder that cannot be synced
// still holds the new file, so this is best effort.
void syncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Writes bytes to a fresh temporary file beside the target, with the
// target's owner and mode, flushed to the disk. Returns the system's reason
// on failure (nothing left behind), empty on success with its name in
// temporary.
std::string writeTemporaryFile(const SaveTarget& target, const std::string& bytes, std::string& temporary) {
    const int fd = createTemporaryFile(folderOf(target.path), temporary);
    if (fd < 0) return systemReason(errno);
    const bool written =
        (!target.exists || keepOwnerAndMode(fd, target.info)) && writeAll(fd, bytes) && ::fsync(fd) == 0;
    const int writeError = errno;
    const bool closed = ::close(fd) == 0;
    if (written && closed) return {};
    const int error = written ? errno : writeError;
    ::unlink(temporary.c_str());
    return systemReason(error ? error : EIO);
}

}  // namespace

FileReadResult readFileBytes(const std::string& path) {
    FileReadResult result;
    const auto fail = [&result](int error) {
        result.error = systemReason(error ? error : EIO);
        return result;
    };
    const auto refuse = [&result](std::string why) {
        result.refused = true;
        result.error = std::move(why);
        return result;
    };
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        const int error = errno;
        result.missing = error == ENOENT || error == ENOTDIR;
        return fail(result.missing ? ENOENT : error);
    }
    if (S_ISDIR(info.st_mode)) return fail(EISDIR);
    // Checked before the file is opened: opening a device may do something.
    if (std::string why = whyNotToRead(info); !why.empty()) return refuse(std::move(why));
    // Without waiting, and checked again once open, for a pipe put there since.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return fail(errno);
    if (::fstat(fd, &info) != 0) {
        const int error = errno;
        ::close(fd);
        return fail(error);
    }
    if (S_ISDIR(info.st_mode)) {
        ::close(fd);
        return fail(EISDIR);
    }
    if (std::string why = whyNotToRead(info); !why.empty()) {
        ::close(fd);
        return refuse(std::move(why));
    }
    // A file that grows while it is read stops one byte past the limit.
    result.bytes.reserve(static_cast<size_t>(info.st_size));
    char buffer[65536];
    int error = 0;
    while (result.bytes.size() <= kLargestReadableBytes) {
        const size_t wanted =
            std::min(sizeof buffer, static_cast<size_t>(kLargestReadableBytes + 1 - result.bytes.size()));
        const ssize_t count = ::read(fd, buffer, wanted);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) error = errno ? errno : EIO;
        if (count <= 0) break;
        result.bytes.append(buffer, static_cast<size_t>(count));
    }
    ::close(fd);
    if (error) {
        result.bytes.clear();
        return fail(error);
    }
    if (result.bytes.size() > kLargestReadableBytes) {
        const std::uintmax_t size = result.bytes.size();
        result.bytes.clear();
        return refuse(tooLarge(size));
    }
    result.ok = true;
    return result;
}

bool isOrdinaryFile(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::string whyFileCannotBeReplaced(const std::string& path) { return whyTargetCannotBeReplaced(saveTargetOf(path)); }

std::string writeFileAtomically(const std::string& path, const std::string& bytes) {
    return writeFilesTogether({{path, bytes}}).error;
}

FilesWriteResult writeFilesTogether(const std::vector<FileToWrite>& files) {
    std::vector<SaveTarget> targets;
    for (const auto& file : files) {
        targets.push_back(saveTargetOf(file.path));
        if (std::string reason = whyTargetCannotBeReplaced(targets.back()); !reason.empty()) return {file.path, reason};
    }
    // Every text is on the disk before any file is replaced.
    std::vector<std::string> temporaries;
    const auto removeTemporaries = [&temporaries](size_t from) {
        for (size_t i = from; i < temporaries.size(); ++i) ::unlink(temporaries[i].c_str());
    };
    for (size_t i = 0; i < files.size(); ++i) {
        std::string temporary;
        if (std::string reason = writeTemporaryFile(targets[i], files[i].bytes, temporary); !reason.empty()) {
            removeTemporaries(0);
            return {files[i].path, reason};
        }
        temporaries.push_back(temporary);
    }
    for (size_t i = 0; i < files.size(); ++i) {
        if (::rename(temporaries[i].c_str(), targets[i].path.c_str()) != 0) {
            const int error = errno;
            removeTemporaries(i);
            return {files[i].path, systemReason(error)};
        }
        syncFolder(folderOf(targets[i].path));
    }
    return {};
}

}  // namespace zrn
