#include <gtest/gtest.h>

#include "model/MenuLines.h"

namespace zrn {
namespace {

using Lines = std::vector<std::string>;

Lines items(int count) {
    Lines lines;
    for (int i = 1; i <= count; ++i) lines.push_back("....I" + std::to_string(i));
    return lines;
}

TEST(MenuLines, MenuBarRoundTrip) {
    Design design;
    storeMenuBarLines({"&File", "....New", "....|separator|", "....Exit", "Help"}, design);
    EXPECT_EQ(design.menu(0, 0), "&File");
    EXPECT_EQ(design.menu(0, 2), kSeparatorItem);
    EXPECT_EQ(design.menu(1, 0), "Help");
    EXPECT_EQ(design.menu(1, 1), "");
    EXPECT_EQ(menuBarLines(design), (Lines{"&File", "....New", "....|separator|", "....Exit", "Help"}));
}

TEST(MenuLines, MenuBarLimitsAndLeadingItems) {
    Design design;
    Lines lines = {"....orphan", ".dot title"};
    for (int m = 0; m < 11; ++m) lines.push_back("M" + std::to_string(m));
    storeMenuBarLines(lines, design);
    EXPECT_EQ(design.menu(0, 0), "M0");  // leading dotted lines are dropped
    EXPECT_EQ(design.menu(9, 0), "M9");  // the eleventh menu is not stored

    Lines twelve = {"Big"};
    for (const auto& line : items(12)) twelve.push_back(line);
    twelve.push_back(".dotted but a title");
    twelve.push_back("....x");
    storeMenuBarLines(twelve, design);
    EXPECT_EQ(design.menu(0, 10), "I10");
    EXPECT_EQ(design.menu(1, 0), ".dotted but a title");
    EXPECT_EQ(design.menu(1, 1), "x");
    EXPECT_EQ(design.menu(2, 0), "");  // the earlier bar is gone
}

TEST(MenuLines, EmptyTitleEndsTheBar) {
    Design design;
    storeMenuBarLines({"A", "", "B"}, design);
    EXPECT_EQ(design.menu(0, 0), "A");
    EXPECT_EQ(design.menu(1, 0), "");
    storeMenuBarLines({}, design);
    EXPECT_FALSE(design.hasMenuBar());
}

TEST(MenuLines, PopupMenu) {
    Design design;
    storePopupMenuLines({kSeparatorItem, kSeparatorItem, "....Cut", kSeparatorItem, "Paste"}, design);
    EXPECT_EQ(popupMenuLines(design), (Lines{"....Cut", kSeparatorItem, "Paste"}));
    Lines twelve;
    for (int i = 0; i < 12; ++i) twelve.push_back("P" + std::to_string(i));
    storePopupMenuLines(twelve, design);
    EXPECT_EQ(design.popupMenuTable[9], "P9");
    EXPECT_EQ(popupMenuLines(design).size(), 10u);
    storePopupMenuLines({"A", "", "B"}, design);
    EXPECT_EQ(popupMenuLines(design), (Lines{"A"}));
}

}  // namespace
}  // namespace zrn
