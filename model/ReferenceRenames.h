#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/NameChanges.h"

namespace zrn {

// Which words of a program refer to a control by its name.
struct ReferenceScope {
    // Every whole word outside strings, as in a program the designer
    // generated, where a control's name is nothing else. Otherwise only its
    // handle's extension after the window's handle, its branch labels
    // ("[ok.click]"), and the arrays named in arrays ("ok$(").
    bool everyWord = true;
    std::vector<std::string> arrays;  // lower case
};

// A word of the text to replace: [begin, end) becomes to.
struct NameReference {
    size_t begin = 0;
    size_t end = 0;
    std::string to;
    bool operator==(const NameReference&) const = default;
};

// Every reference to a changed name in the text, in order, letter case
// aside: the window's handle after a "#" when it changes, and a control's name as a whole
// word of letters and digits (its handle's extension, its branch labels,
// its array "listbox2$("). Inside a string only references are changed: a
// label after "[", a handle after "#" and the extension that follows it, so
// a text that merely says "button2" keeps its words.
std::vector<NameReference> nameReferences(std::string_view text, const NameChanges& changes,
                                          const ReferenceScope& scope = {});

// The text with every reference changed, all at once (so that two names
// can swap).
std::string withNamesChanged(std::string_view text, const NameChanges& changes, const ReferenceScope& scope = {});

// The changes with each deleted control's new name one that no word of the
// program uses yet (the code of a control deleted before may already stand
// under "radiobutton2Deleted"), so that its code never joins other code.
NameChanges withKeptNamesUnusedIn(NameChanges changes, std::string_view program);

}  // namespace zrn
