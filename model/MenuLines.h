#pragma once

#include <string>
#include <vector>

#include "Design.h"

namespace zrn {

// The menu editors work on a list of lines and store it in the design's
// tables only when the user saves.

// Menu bar: a title line, then its items as "...." followed by the item's
// text; a separator item is "....|separator|".
inline const std::string kItemPrefix = "....";
std::vector<std::string> menuBarLines(const Design& design);
// Drops item lines above the first title, then stores up to ten menus of up
// to ten items each; an empty title ends the bar.
void storeMenuBarLines(std::vector<std::string> lines, Design& design);
void clearMenuTable(Design& design);

// Popup menu: one line per item, a separator as "|separator|".
std::vector<std::string> popupMenuLines(const Design& design);
// Drops separators at the top, then stores up to ten items; an empty line
// ends the menu.
void storePopupMenuLines(std::vector<std::string> lines, Design& design);
void clearPopupTable(Design& design);

}  // namespace zrn
