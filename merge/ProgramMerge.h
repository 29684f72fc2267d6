#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "MergeConflict.h"

namespace zrn {

struct ProgramMergeResult {
    bool ok = false;
    std::string program;      // what the program file is to hold
    bool userEdited = false;  // false: the file was as generated, and is simply replaced
    std::vector<MergeConflict> conflicts;
    // Labels (without brackets) whose sections the user had removed while
    // the program still branches to them: the designer's sections were
    // added back at the program's end.
    std::vector<std::string> restoredLabels;
    std::string error;  // why no merge could be made, when not ok
};

// Keeps what the user changed in a generated program while the designer's
// changes since are applied: a three-way merge of the program as the user
// left it (edited) with the new one (generated), from the program generated
// from the design the user's program came with (base), all three as the
// files hold them. The banner's date line always comes from the new program
// (so the base may carry any date). Where both changed the same lines the
// designer's version wins up to the "[loop]" label (the set-up the designer
// generates) and the user's after it (the handler sections and whatever the
// user added there); each such place is reported, and where the designer's
// version wins the user's lines stay above it as comments. A merge that
// would define a branch label twice, branch to one it does not define or
// declare a control twice (where the user's program did not) is refused:
// not ok, and why. A label the merged program branches to and no longer
// defines gets the designer's section back, at the end (Liberty BASIC does
// not run a program whose label is missing).
ProgramMergeResult mergeProgram(std::string_view base, std::string_view edited, std::string_view generated);

}  // namespace zrn
