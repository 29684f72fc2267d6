#pragma once

// The reader's table of cases: a few lines written the way programs are
// written, the design file the import gives and the report's lines.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "codegen/GenerateCode.h"
#include "programimport/ProgramImport.h"

namespace zrn {

inline const std::string kDefaultColors = "0/-2147483633/16777215/16777215/16777215/16777215/";

struct ImportCase {
    const char* name;
    std::string program;
    std::vector<std::string> design;  // the design file of the result
    std::vector<std::string> report;
};

inline void PrintTo(const ImportCase& c, std::ostream* out) { *out << c.name; }

inline std::vector<std::string> designLines(const Design& design) {
    const std::string text = generateCode(design, "").designText;
    std::vector<std::string> result;
    for (size_t start = 0; start <= text.size();) {
        size_t end = text.find("\r\n", start);
        if (end == std::string::npos) end = text.size();
        result.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return result;
}

inline std::vector<std::string> reportLines(const ProgramImport& result) {
    std::vector<std::string> report;
    for (const auto& note : result.notes) report.push_back(importNoteText(note));
    return report;
}

// Instantiated with tables of cases in the importer's test files.
class ProgramImportCases : public testing::TestWithParam<ImportCase> {};

inline std::string caseName(const testing::TestParamInfo<ImportCase>& info) { return info.param.name; }

}  // namespace zrn
