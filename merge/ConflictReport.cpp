#include "ConflictReport.h"

#include "ConflictResolver.h"
#include "text/Cp1252.h"

namespace zrn {

namespace {

// Every line, however many: the report hides none.
void appendVersion(std::vector<std::string>& report, const std::vector<std::string>& lines) {
    if (lines.empty()) report.emplace_back("    (no lines)");
    for (const auto& line : lines) report.push_back("    " + cp1252ToUtf8(line));
}

}  // namespace

std::vector<std::string> conflictReportLines(const std::vector<MergeConflict>& conflicts) {
    std::vector<std::string> report;
    for (const auto& conflict : conflicts) {
        const std::string where = "Line " + std::to_string(conflict.line) + ": ";
        if (conflict.settled == MergeConflict::Settled::ForDesigner) {
            if (conflict.userLines.empty()) {
                report.push_back(where +
                                 "the designer's version was kept (the designer generates these lines). "
                                 "You had removed these lines.");
                continue;
            }
            report.push_back(where +
                             "the designer's version was kept (the designer generates these lines). "
                             "Yours stays right above it, as comments that begin with \"" +
                             std::string(kKeptCommentPrefix) + "\":");
            appendVersion(report, conflict.userLines);
        } else {
            report.push_back(where + "your version was kept. The designer's was:");
            appendVersion(report, conflict.designerLines);
        }
    }
    return report;
}

}  // namespace zrn
