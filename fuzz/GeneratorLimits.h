#pragma once

#include "model/Design.h"

namespace zrn::fuzz {

// The generator writes texts into string literals as they are and the popup
// menu's entries as they come, so two things only a hand-edited file can hold
// give programs Liberty BASIC refuses: a font name holding ";" (the font
// command then goes on with a command of the font's making) and a popup menu
// that starts with a separator. The checker sees the design without them.
Design withinGeneratorLimits(Design design);

}  // namespace zrn::fuzz
