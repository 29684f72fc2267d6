#pragma once

#include <string>
#include <vector>

#include "ProgramImport.h"
#include "ProgramStatements.h"

namespace zrn {

// Collects the import report's lines as the window is read.
class ImportReport {
public:
    void add(const ProgramStatement& statement, std::string action) {
        notes_.push_back({statement.line, statement.text, std::move(action)});
    }
    std::vector<ImportNote> take() { return std::move(notes_); }

private:
    std::vector<ImportNote> notes_;
};

}  // namespace zrn
