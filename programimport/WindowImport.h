#pragma once

#include "ImportReport.h"
#include "ProgramScan.h"
#include "WindowPlaces.h"
#include "model/Design.h"

namespace zrn {

// Turns one window of a scanned program into a design: what the program set
// up for it before its open, and what it sent it before waiting.
class WindowImport {
public:
    WindowImport(const ProgramScan& scan, const ScannedWindow& window, ImportReport& report);

    // The design as the designer's Open would read it onto start; with
    // places, also where each part of it is defined in the program.
    Design read(const Design& start, WindowPlaces* places = nullptr);

private:
    int windowSize(const std::optional<size_t>& assignment, const char* name, int fallback);
    void readColors();
    void readCaption();
    void placeWindow(WindowPlaces& places) const;
    std::optional<ArgumentPlace> assignedPlace(const std::optional<size_t>& assignment) const;
    void placeNewControls(WindowPlaces& places) const;
    void readHandle();

    const ProgramScan& scan_;
    const ScannedWindow& window_;
    ImportReport& report_;
    Design raw_;
};

}  // namespace zrn
