#include "FileIo.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>

namespace zrn {

namespace fs = std::filesystem;

namespace {

std::string systemReason(int error) { return std::strerror(error); }

std::string temporarySibling(const std::string& path) {
    std::random_device device;
    return path + ".zrn-save-" + std::to_string(device());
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

std::string writeFileAtomically(const std::string& path, const std::string& bytes) {
    const std::string temporary = temporarySibling(path);
    errno = 0;
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (!file) return systemReason(errno ? errno : EIO);
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    int error = errno;
    const bool closed = std::fclose(file) == 0;
    if (!closed && written) error = errno;
    if (!written || !closed) {
        std::remove(temporary.c_str());
        return systemReason(error ? error : EIO);
    }
    std::error_code renameError;
    fs::rename(temporary, path, renameError);
    if (renameError) {
        std::remove(temporary.c_str());
        return renameError.message();
    }
    return {};
}

}  // namespace zrn
