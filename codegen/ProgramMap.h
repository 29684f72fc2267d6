#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/ControlNames.h"
#include "model/Design.h"

namespace zrn {

// Which placed control each line of a generated program belongs to: its
// statement, the lines that set it up ("#main.listbox1 ...", its array), and
// its handler sections from the label down to their "Wait". Lines are
// counted from 0; a control is named by its place in design.controls.
struct ProgramMap {
    static constexpr int kNoControl = -1;

    std::vector<int> ownerOfLine;
    // The line of each control's statement, kNoControl when it has none.
    std::vector<int> statementLine;

    int ownerOf(int line) const {
        return line >= 0 && line < static_cast<int>(ownerOfLine.size()) ? ownerOfLine[static_cast<size_t>(line)]
                                                                        : kNoControl;
    }
};

ProgramMap mapProgram(const Design& design, std::string_view program);

}  // namespace zrn
