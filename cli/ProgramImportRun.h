#pragma once

#include <string>

namespace zrn::cli {

struct ProgramImportRequest {
    std::string programPath;
    std::string outPath;       // empty: the design file goes to standard output
    std::string windowHandle;  // empty: the first window the program opens
};

// Imports one window of a Liberty BASIC program and writes the design file
// of it; the import report goes to standard error. Returns the exit status.
int runProgramImport(const ProgramImportRequest& request);

}  // namespace zrn::cli
