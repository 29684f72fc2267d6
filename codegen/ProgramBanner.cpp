#include "ProgramBanner.h"

namespace zrn {

namespace {

constexpr std::string_view kBlanks = " \t";
constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

bool isComment(std::string_view line) {
    if (line.starts_with('\'')) return true;
    // "rem" followed by a blank or the line's end, in any letter case.
    if (line.size() < 3) return false;
    for (size_t i = 0; i < 3; ++i)
        if ((line[i] | 0x20) != "rem"[i]) return false;
    return line.size() == 3 || kBlanks.find(line[3]) != std::string_view::npos;
}

}  // namespace

bool hasDesignerBanner(std::string_view program) {
    if (program.starts_with(kUtf8ByteOrderMark)) program.remove_prefix(kUtf8ByteOrderMark.size());
    for (size_t start = 0; start < program.size();) {
        const size_t newline = program.find('\n', start);
        const size_t end = newline == std::string_view::npos ? program.size() : newline + 1;
        std::string_view line = program.substr(start, end - start);
        start = end;
        if (line.starts_with(kBannerDatePrefix)) return true;
        const size_t text = line.find_first_not_of(" \t\r\n");
        if (text == std::string_view::npos) continue;
        if (!isComment(line.substr(text))) return false;
    }
    return false;
}

bool holdsNoProgram(std::string_view program) { return program.find_first_not_of(" \t\r\n") == std::string_view::npos; }

}  // namespace zrn
