#pragma once

#include <string>

#include "codegen/GenerateCode.h"

namespace zrn {

// The design file beside a code file: the code path with its last four
// characters replaced by ".zrn" (form.bas gives form.zrn).
std::string designPathFor(const std::string& codePath);
// The code file beside a design file, by the same rule (form.zrn gives form.bas).
std::string codePathFor(const std::string& designPath);

// The bytes a file holds for a text: Windows-1252, then one more CR LF.
std::string fileBytesFor(std::string text);

struct SaveFilesResult {
    bool ok = true;
    std::string failedPath;  // the file that could not be written
    std::string error;       // the system's reason
};

// Writes the program to codePath and the design text to designPath, each
// replaced atomically, together (see writeFilesTogether): both files are
// checked, then both are written and flushed to the disk, before either is
// replaced. So a file that may not be replaced, or a write that fails (a full
// disk), fails the save with both files as they were.
SaveFilesResult saveDesignFiles(const std::string& codePath, const std::string& designPath,
                                const GeneratedOutput& output);
// The same with the program given as the bytes its file is to hold (a
// program merged with the user's code there).
SaveFilesResult saveDesignFiles(const std::string& codePath, const std::string& programBytes,
                                const std::string& designPath, const std::string& designText);

}  // namespace zrn
