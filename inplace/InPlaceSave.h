#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "TextEdits.h"
#include "model/Design.h"
#include "programimport/WindowPlaces.h"

namespace zrn {

// What saving a window opened in place writes.
struct InPlaceSave {
    // Why nothing can be written, as one sentence; empty when it can.
    std::string error;
    std::vector<TextEdit> edits;
    std::string program;
    // What the user should know, for the status bar: an expression given up,
    // handler code left behind.
    std::vector<std::string> notes;
};

// The program with only what changed from the design at open to the design
// now written in place, as the smallest edits of its text (UTF-8, as it
// was imported with places); every other byte stays.
InPlaceSave saveInPlace(std::string_view program, const WindowPlaces& places, const Design& atOpen, const Design& now);

}  // namespace zrn
