#include "ProgramImport.h"

#include <algorithm>

#include "ConstantText.h"
#include "ImportReport.h"
#include "ProgramScan.h"
#include "WindowImport.h"
#include "model/NumberText.h"

namespace zrn {

namespace {

// Long statements are cut in the report; the line number finds the rest.
constexpr size_t kShownStatement = 72;

const char* const kNotGuiProgram = "not a Liberty BASIC GUI program: it opens no window that can hold controls";

ProgramImport importScanned(const ProgramScan& scan, const ScannedWindow& window, const Design& start,
                            WindowPlaces* places = nullptr) {
    ImportReport report;
    ProgramImport result;
    result.design = WindowImport(scan, window, report).read(start, places);
    result.notes = report.take();
    std::stable_sort(result.notes.begin(), result.notes.end(),
                     [](const ImportNote& a, const ImportNote& b) { return a.line < b.line; });
    result.imported = true;
    return result;
}

ProgramImport failed(std::string error) {
    ProgramImport result;
    result.error = std::move(error);
    return result;
}

}  // namespace

std::vector<ProgramWindow> programWindows(std::string_view programText) {
    const ProgramScan scan(programText);
    std::vector<ProgramWindow> windows;
    for (const auto& window : scan.windows())
        windows.push_back(
            {window.handle, constantText(scan.captionTokens(window)).value_or(""), scan.statement(window.open).line});
    return windows;
}

ProgramImport importProgram(std::string_view programText, size_t windowIndex, const Design& start) {
    const ProgramScan scan(programText);
    if (scan.windows().empty()) return failed(kNotGuiProgram);
    if (windowIndex >= scan.windows().size())
        return failed("the program opens " + integerText(static_cast<long long>(scan.windows().size())) +
                      " windows, not " + integerText(static_cast<long long>(windowIndex + 1)));
    return importScanned(scan, scan.windows()[windowIndex], start);
}

ProgramImport importProgram(std::string_view programText, std::string_view windowHandle, const Design& start) {
    const ProgramScan scan(programText);
    if (scan.windows().empty()) return failed(kNotGuiProgram);
    if (windowHandle.empty()) return importScanned(scan, scan.windows().front(), start);
    const std::string wanted = lowerAscii(windowHandle);
    for (const auto& window : scan.windows())
        if (lowerAscii(window.handle) == wanted) return importScanned(scan, window, start);
    return failed("the program opens no window " + std::string(windowHandle));
}

InPlaceImport importProgramInPlace(std::string_view programText, size_t windowIndex, const Design& start) {
    const ProgramScan scan(programText);
    InPlaceImport result;
    if (scan.windows().empty()) {
        result.import = failed(kNotGuiProgram);
    } else if (windowIndex >= scan.windows().size()) {
        result.import = failed("the program opens " + integerText(static_cast<long long>(scan.windows().size())) +
                               " windows, not " + integerText(static_cast<long long>(windowIndex + 1)));
    } else {
        result.import = importScanned(scan, scan.windows()[windowIndex], start, &result.places);
    }
    return result;
}

std::string importNoteText(const ImportNote& note) {
    std::string statement = note.statement;
    if (statement.size() > kShownStatement) {
        size_t cut = kShownStatement;
        // Never cut a UTF-8 character in two.
        while (cut > 0 && (static_cast<unsigned char>(statement[cut]) & 0xC0) == 0x80) --cut;
        statement = statement.substr(0, cut) + "...";
    }
    return "Line " + integerText(note.line) + ": " + statement + " -> " + note.action;
}

}  // namespace zrn
