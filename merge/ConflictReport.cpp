#include "ConflictReport.h"

#include "designfile/Cp1252.h"

namespace zrn {

namespace {

// Enough to recognise the place; the file itself shows the rest.
constexpr size_t kLinesShown = 3;

void appendVersion(std::vector<std::string>& report, const std::vector<std::string>& lines) {
    if (lines.empty()) report.emplace_back("    (no lines)");
    for (size_t i = 0; i < lines.size() && i < kLinesShown; ++i)
        report.push_back("    " + cp1252ToUtf8(lines[i]));
    if (lines.size() > kLinesShown)
        report.push_back("    ... and " + std::to_string(lines.size() - kLinesShown) + " more");
}

}  // namespace

std::vector<std::string> conflictReportLines(const std::vector<MergeConflict>& conflicts) {
    std::vector<std::string> report;
    for (const auto& conflict : conflicts) {
        const std::string where = "Line " + std::to_string(conflict.line) + ": ";
        if (conflict.settled == MergeConflict::Settled::ForDesigner) {
            report.push_back(where + "the designer's version was kept (the designer generates these lines). "
                                     "Yours was:");
            appendVersion(report, conflict.userLines);
        } else {
            report.push_back(where + "your version was kept. The designer's was:");
            appendVersion(report, conflict.designerLines);
        }
    }
    return report;
}

}  // namespace zrn
