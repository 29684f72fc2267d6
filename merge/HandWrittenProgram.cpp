#include "HandWrittenProgram.h"

#include "codegen/ProgramBanner.h"
#include "designfile/FileIo.h"

namespace zrn {

bool isHandWrittenProgram(std::string_view bytes) { return !holdsNoProgram(bytes) && !hasDesignerBanner(bytes); }

bool isHandWrittenProgramFile(const std::string& path) {
    // A pipe or a device is refused before it is read: it might never end.
    const FileReadResult file = readFileBytes(path);
    return file.ok && isHandWrittenProgram(file.bytes);
}

}  // namespace zrn
