#pragma once

#include <string>
#include <string_view>
#include <unordered_set>

namespace zrn {

// Hands out the branch labels of menu and popup items, in the order their
// sections are written. A Liberty BASIC label holds no spaces, may not start
// with a digit and may be defined only once, while item texts carry blanks,
// access-key "&"s and repeats ("Close" in two menus). So the label keeps only
// the text's ASCII letters and digits, gets "item" in front when that leaves
// nothing or a leading digit, and a repeat gets the smallest number from 2 up
// before "click" that no earlier item took.
class ItemLabels {
public:
    // The label for the next item with this text, brackets included.
    std::string next(std::string_view itemText);

private:
    std::unordered_set<std::string> given_;  // without brackets
};

}  // namespace zrn
