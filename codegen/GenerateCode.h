#pragma once

#include <string>
#include <string_view>

#include "model/Design.h"

namespace zrn {

struct GeneratedOutput {
    std::string program;     // the Liberty BASIC program, UTF-8
    std::string designText;  // the design-file text, UTF-8, no final line break
};

// How the program gives the window's six colours: as comments, for the user
// to apply (Liberty BASIC's default colours show), or as statements.
enum class ColourLines { Comments, Statements };

// Builds the program and the design-file text in one pass over the design,
// which it never changes. The banner carries dateTime as given.
GeneratedOutput generateCode(const Design& design, std::string_view dateTime,
                             ColourLines colourLines = ColourLines::Comments);

// The program alone, as generateCode gives it.
std::string generateProgram(const Design& design, std::string_view dateTime,
                            ColourLines colourLines = ColourLines::Comments);

}  // namespace zrn
