#include "StandardOutput.h"

#include <cstdio>

namespace zrn::cli {

bool writeStandardOutput(const std::string& bytes) {
    return std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size() && std::fflush(stdout) == 0;
}

}  // namespace zrn::cli
