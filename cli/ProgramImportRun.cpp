#include "ProgramImportRun.h"

#include <filesystem>
#include <iostream>
#include <system_error>

#include "ExitStatus.h"
#include "StandardOutput.h"
#include "codegen/DesignText.h"
#include "designfile/FileIo.h"
#include "designfile/SaveDesignFiles.h"
#include "programimport/ProgramImport.h"
#include "text/Cp1252.h"

namespace zrn::cli {

namespace {

// A shell takes an unquoted #main for a comment, so the handle may come
// without its "#".
std::string handleAsWritten(const std::string& handle) {
    return handle.empty() || handle.front() == '#' ? handle : "#" + handle;
}

bool sameFile(const std::string& first, const std::string& second) {
    std::error_code error;
    return std::filesystem::equivalent(first, second, error);
}

int writeDesignFile(const ProgramImportRequest& request, const std::string& bytes) {
    // The imported program is never written: a design file saved over it
    // would lose the very code it came from.
    if (sameFile(request.outPath, request.programPath)) {
        std::cerr << "zrn-gen: \"" << request.outPath << "\" is the program being imported; it was not replaced\n";
        return kExitFailure;
    }
    std::string error = whyFileCannotBeReplaced(request.outPath);
    if (error.empty()) error = writeFileAtomically(request.outPath, bytes);
    if (!error.empty()) {
        std::cerr << "zrn-gen: could not save \"" << request.outPath << "\": " << error << "\n";
        return kExitFailure;
    }
    return 0;
}

}  // namespace

int runProgramImport(const ProgramImportRequest& request) {
    const std::string where = "zrn-gen: " + request.programPath + ": ";
    const FileReadResult file = readFileBytes(request.programPath);
    if (!file.ok) {
        std::cerr << where << file.error << "\n";
        return kExitFailure;
    }
    const ProgramImport result =
        importProgram(cp1252ToUtf8(file.bytes), handleAsWritten(request.windowHandle), Design{});
    if (!result.imported) {
        std::cerr << where << result.error << "\n";
        return kExitFailure;
    }
    for (const auto& note : result.notes) std::cerr << where << importNoteText(note) << "\n";

    // The design file carries no date; only the program's banner does.
    const std::string bytes = fileBytesFor(designFileText(result.design));
    if (!request.outPath.empty()) return writeDesignFile(request, bytes);
    if (!writeStandardOutput(bytes)) {
        std::cerr << "zrn-gen: cannot write to standard output\n";
        return kExitFailure;
    }
    return 0;
}

}  // namespace zrn::cli
