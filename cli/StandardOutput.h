#pragma once

#include <string>

namespace zrn::cli {

// Writes bytes to standard output as they are and flushes them; false when
// the output could not take them (a closed pipe, a full disk).
bool writeStandardOutput(const std::string& bytes);

}  // namespace zrn::cli
