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

// The changes with each deleted control's new name one that no word of the
// program uses yet (the code of a control deleted before may already stand
// under "radiobutton2Deleted"), so that its code never joins other code.
NameChanges withKeptNamesUnusedIn(NameChanges changes, std::string_view program);

}  // namespace zrn
