#include "FileIo.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>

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
    int error = 0;  // why the chain could not be followed
};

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
    if (target.error) return systemReason(target.error);
    if (target.exists && S_ISDIR(target.info.st_mode)) return systemReason(EISDIR);
    // The effective ids decide, as they do for the writing itself.
    if (target.exists && ::faccessat(AT_FDCWD, target.path.c_str(), W_OK, AT_EACCESS) != 0)
        return systemReason(errno);
    if (::faccessat(AT_FDCWD, folderOf(target.path).c_str(), W_OK | X_OK, AT_EACCESS) != 0)
        return systemReason(errno);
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

}  // namespace

FileReadResult readFileBytes(const std::string& path) {
    FileReadResult result;
    std::error_code status;
    if (!fs::exists(fs::path(path), status) && !status) {
        result.missing = true;
        result.error = systemReason(ENOENT);
        return result;
    }
    errno = 0;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        result.error = systemReason(errno ? errno : EIO);
        return result;
    }
    char buffer[65536];
    size_t count = 0;
    while ((count = std::fread(buffer, 1, sizeof buffer, file)) > 0) result.bytes.append(buffer, count);
    const bool failed = std::ferror(file) != 0;
    const int error = errno;
    std::fclose(file);
    if (failed) {
        result.bytes.clear();
        result.error = systemReason(error ? error : EIO);
        return result;
    }
    result.ok = true;
    return result;
}

std::string whyFileCannotBeReplaced(const std::string& path) {
    return whyTargetCannotBeReplaced(saveTargetOf(path));
}

std::string writeFileAtomically(const std::string& path, const std::string& bytes) {
    const SaveTarget target = saveTargetOf(path);
    if (std::string reason = whyTargetCannotBeReplaced(target); !reason.empty()) return reason;

    const std::string folder = folderOf(target.path);
    std::string temporary;
    const int fd = createTemporaryFile(folder, temporary);
    if (fd < 0) return systemReason(errno);
    const bool written = (!target.exists || keepOwnerAndMode(fd, target.info)) && writeAll(fd, bytes) &&
                         ::fsync(fd) == 0;
    const int writeError = errno;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) {
        const int error = written ? errno : writeError;
        ::unlink(temporary.c_str());
        return systemReason(error ? error : EIO);
    }
    if (::rename(temporary.c_str(), target.path.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        return systemReason(error);
    }
    syncFolder(folder);
    return {};
}

}  // namespace zrn
