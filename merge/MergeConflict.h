#pragma once

#include <string>
#include <vector>

namespace zrn {

// Lines that the user and the designer both changed, and how the merge
// settled them.
struct MergeConflict {
    enum class Settled { ForDesigner, ForUser };
    // Where the settled lines start in the merged program, from 1. Settled
    // for the designer, the user's lines come first there, each kept as a
    // comment ("'ZRN kept: " and the line), and the designer's follow them.
    int line = 0;
    Settled settled = Settled::ForDesigner;
    // Each side's version of the lines, as the file holds them without line
    // ends (Windows-1252).
    std::vector<std::string> designerLines;
    std::vector<std::string> userLines;
};

}  // namespace zrn
