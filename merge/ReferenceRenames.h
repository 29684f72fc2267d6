#pragma once

#include <string>
#include <string_view>

#include "model/NameChanges.h"

namespace zrn {

// The program text with every reference to a changed name changed, all at
// once (so that two names can swap), letter case aside: the window's handle
// after a "#", and a control's name as a whole word of letters and digits
// (its handle's extension, its branch labels, its array "listbox2$(").
// Inside a string only references are changed: a label after "[", a handle
// after "#" and the extension that follows it, so a text that merely says
// "button2" keeps its words.
std::string withNamesChanged(std::string_view text, const NameChanges& changes);

}  // namespace zrn
