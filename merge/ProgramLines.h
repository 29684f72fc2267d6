#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zrn {

// The lines of a program as the file holds them, each with its own line end
// (the last may have none). The views point into the text they came from.
std::vector<std::string_view> splitLines(std::string_view text);

// A line without its CR LF or LF.
std::string_view withoutLineEnd(std::string_view line);

std::string joinedLines(const std::vector<std::string_view>& lines);

}  // namespace zrn
