#pragma once

#include <string>
#include <string_view>

namespace zrn {

// Whether a program file's bytes are a program the designer did not write:
// a program (see holdsNoProgram) without the designer's banner (see
// hasDesignerBanner).
bool isHandWrittenProgram(std::string_view bytes);

// Whether the file at path is a program the designer did not write: an
// ordinary file whose bytes are such a program. Save never writes over such a
// program, nor merges with it, whatever design file lies beside it. False
// for anything else: no file, an empty one, one that cannot be read (the
// save says why when it tries), one that is not an ordinary file.
bool isHandWrittenProgramFile(const std::string& path);

// What a refusal to write over such a program says of it, after its name.
inline constexpr const char* kHandWrittenProgram =
    "is a program the designer did not write (it has no \"Generated using LB Brolan\" banner): it is never "
    "replaced";

}  // namespace zrn
