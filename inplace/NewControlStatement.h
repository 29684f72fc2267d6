#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/Design.h"
#include "programimport/WindowPlaces.h"

namespace zrn {

// The statement that makes a control added to a window opened in place,
// written the way the designer writes it, in the program's style: its
// handle, indentation and line ending, and the name the user gave it or one
// no handle or label of the program uses.
struct NewControlStatement {
    std::string extension;  // the name after the window's handle: "button2"
    std::string statement;  // the statement alone
    std::string line;       // indented, with its line ending
    // The handler sections it needs that the program does not define, as
    // the designer's stubs, lines ended as the program's.
    std::vector<std::string> stubs;
};

// lowerProgram is the program in lower case; taken holds the extensions
// (lower case) of the controls added before this one.
NewControlStatement newControlStatement(const Design& design, const PlacedControl& control, const WindowPlaces& places,
                                        std::string_view lowerProgram, const std::vector<std::string>& taken);

}  // namespace zrn
