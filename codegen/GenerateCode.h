#pragma once

#include <string>
#include <string_view>

#include "model/Design.h"

namespace zrn {

struct GeneratedOutput {
    std::string GeneratedCode;  // the Liberty BASIC program, UTF-8
    std::string DesignText;     // the design-file text, UTF-8, no final line break
};

// Builds the program and the design-file text in one pass over the design,
// which it never changes. The banner carries dateTime as given.
GeneratedOutput GenerateCode(const Design& design, std::string_view dateTime);

}  // namespace zrn
