#pragma once

#include "ImportReport.h"
#include "ProgramScan.h"
#include "model/Design.h"

namespace zrn {

// Turns one window of a scanned program into a design: what the program set
// up for it before its open, and what it sent it before waiting.
class WindowImport {
public:
    WindowImport(const ProgramScan& scan, const ScannedWindow& window, ImportReport& report);

    // The design as the designer's Open would read it onto start.
    Design read(const Design& start);

private:
    int windowSize(const std::optional<size_t>& assignment, const char* name, int fallback);
    void readColors();
    void readCaption();
    void readHandle();

    const ProgramScan& scan_;
    const ScannedWindow& window_;
    ImportReport& report_;
    Design raw_;
};

}  // namespace zrn
