#pragma once

#include <BuildInfo.h>

#include <string_view>

namespace zrn {

// The second line of the banner the generator writes at the top of every
// program, up to its date: "'**** Generated using LB Brolan v1.0 - DATE ****".
inline constexpr std::string_view kBannerDatePrefix = build::bannerDatePrefix;

// Whether a program (the file's bytes) carries the designer's banner: its
// date line among the comments and blank lines that open the program, before
// any line of code. A program the user wrote comments above still carries
// it; a hand-written program with a generated one pasted into its middle
// does not.
bool hasDesignerBanner(std::string_view program);

// Whether a program file holds nothing at all: no bytes, or only blanks and
// line ends. Such a file is no one's program and is written as if missing.
bool holdsNoProgram(std::string_view program);

}  // namespace zrn
