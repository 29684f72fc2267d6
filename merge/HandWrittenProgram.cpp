#include "HandWrittenProgram.h"

#include <filesystem>

#include "codegen/ProgramBanner.h"
#include "designfile/FileIo.h"

namespace zrn {

bool isHandWrittenProgram(std::string_view bytes) { return !holdsNoProgram(bytes) && !hasDesignerBanner(bytes); }

bool isHandWrittenProgramFile(const std::string& path) {
    std::error_code error;
    // A pipe or a device is not read here: it might never end.
    if (!std::filesystem::is_regular_file(path, error)) return false;
    const FileReadResult file = readFileBytes(path);
    return file.ok && isHandWrittenProgram(file.bytes);
}

}  // namespace zrn
