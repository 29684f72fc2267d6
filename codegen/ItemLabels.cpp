#include "ItemLabels.h"

#include "TextAppend.h"
#include "model/NumberText.h"

namespace zrn {

namespace {

bool isAsciiDigit(char c) { return c >= '0' && c <= '9'; }

bool isAsciiLetterOrDigit(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || isAsciiDigit(c); }

std::string labelStem(std::string_view itemText) {
    std::string stem;
    for (const char c : itemText)
        if (isAsciiLetterOrDigit(c)) stem += c;
    if (stem.empty() || isAsciiDigit(stem.front())) stem.insert(0, "item");
    return stem;
}

}  // namespace

std::string ItemLabels::next(std::string_view itemText) {
    const std::string stem = labelStem(itemText);
    std::string name = joined(stem, "click");
    for (long long repeat = 2; given_.contains(name); ++repeat) name = joined(stem, integerText(repeat), "click");
    given_.insert(name);
    return joined("[", name, "]");
}

}  // namespace zrn
