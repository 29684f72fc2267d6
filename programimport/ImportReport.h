#pragma once

#include <string>
#include <vector>

#include "ProgramImport.h"
#include "ProgramScan.h"
#include "model/ControlCharacters.h"

namespace zrn {

// Collects the import report's lines as the window is read.
class ImportReport {
public:
    void add(const ScannedStatement& statement, std::string action) {
        notes_.push_back({statement.line, std::string(statement.text), std::move(action)});
    }
    // The text without the control characters no text of a design may hold
    // (a line break would break the design file's lines); taking any out is
    // reported.
    std::string keptText(const ScannedStatement& statement, std::string text) {
        if (removeControlCharacters(text))
            add(statement, "control characters (line breaks, tabs...) are taken out of its text: it reads " + text);
        return text;
    }
    size_t size() const { return notes_.size(); }
    std::vector<ImportNote> take() { return std::move(notes_); }

private:
    std::vector<ImportNote> notes_;
};

}  // namespace zrn
