#include <gtest/gtest.h>

#include "TestData.h"
#include "codegen/GenerateCode.h"

namespace zrn {
namespace {

using test::crlfLines;

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

void setMenu(Design& design, int m, std::initializer_list<std::string> rows) {
    int r = 0;
    for (const auto& row : rows) design.menu(m, r++) = row;
}

TEST(MenuCode, MenuStatementAndHandlersComeFirst) {
    Design design;
    setMenu(design, 0, {"File", "New", "Open", kSeparatorItem, "Exit"});
    design.controls.push_back(test::control(ControlKind::Button, 1, 0, 0, 15, 15, "B"));
    const auto output = GenerateCode(design, "D");
    EXPECT_TRUE(contains(output.GeneratedCode,
                         "\r\n[ControlSetup]\r\nMenu #main, \"File\", \"New\", [Newclick], "
                         "\"Open\", [Openclick],  | , \"Exit\", [Exitclick]\r\nbutton  "));
    EXPECT_TRUE(contains(output.GeneratedCode,
                         crlfLines({"[Newclick]", "'Place your code here", "Wait", "",
                                    "[Openclick]", "'Place your code here", "Wait", "",
                                    "[Exitclick]", "'Place your code here", "Wait", "",
                                    "[button1.click]"})));
    EXPECT_TRUE(contains(output.DesignText, "\r\nMenu/File/New/Open/|/Exit/\r\n"));
}

TEST(MenuCode, TitleWithoutRowsAndGapsInTheBar) {
    Design design;
    setMenu(design, 0, {"Help"});
    setMenu(design, 2, {"Hidden", "Item"});  // menu 1 has no title: the bar ends there
    const auto output = GenerateCode(design, "D");
    EXPECT_TRUE(contains(output.GeneratedCode, "[ControlSetup]\r\nMenu #main, \"Help\"\r\n\r\n"));
    EXPECT_FALSE(contains(output.GeneratedCode, "Hidden"));
    EXPECT_FALSE(contains(output.GeneratedCode, "[Itemclick]"));
    EXPECT_TRUE(contains(output.DesignText, "\r\nMenu/Help/\r\nUntitled/"));
}

TEST(MenuCode, PopupMenuWithSeparator) {
    Design design;
    design.popupMenuTable = {"Cut", "Copy", kSeparatorItem, "Paste"};
    const auto output = GenerateCode(design, "D");
    EXPECT_TRUE(contains(output.GeneratedCode,
                         crlfLines({"[Cutclick]", "'Place your code here", "Wait", "",
                                    "[Copyclick]", "'Place your code here", "Wait", "",
                                    "[Pasteclick]", "'Place your code here", "Wait", "",
                                    "[popupMenu]",
                                    "popupMenu \"Cut\", [Cutclick], \"Copy\", [Copyclick],  | , "
                                    "\"Paste\", [Pasteclick]",
                                    "Wait", "", ""})));
    EXPECT_TRUE(contains(output.DesignText, "\r\npopupMenu/Cut/Copy/|/Paste/\r\n"));
}

TEST(MenuCode, FullPopupMenu) {
    Design design;
    for (int i = 0; i < kPopupEntries; ++i)
        design.popupMenuTable[static_cast<size_t>(i)] = "P" + std::to_string(i);
    const auto output = GenerateCode(design, "D");
    EXPECT_TRUE(contains(output.GeneratedCode, "\"P9\", [P9click]\r\nWait\r\n"));
    EXPECT_TRUE(contains(output.GeneratedCode, "#main \"when rightButtonUp [popupMenu]\""));
    EXPECT_TRUE(contains(output.DesignText, "\r\npopupMenu/P0/P1/P2/P3/P4/P5/P6/P7/P8/P9/\r\n"));
}

TEST(MenuCode, PopupSectionPrecedesControlSections) {
    Design design;
    design.popupMenuTable[0] = "Cut";
    design.menu(0, 0) = "Edit";
    design.menu(0, 1) = "Cut";
    design.controls.push_back(test::control(ControlKind::Button, 1, 0, 0, 15, 15, "B"));
    const std::string code = GenerateCode(design, "D").GeneratedCode;
    const auto menuItem = code.find("[Cutclick]\r\n");
    const auto popupItem = code.find("[Cutclick]\r\n", menuItem + 1);
    const auto popup = code.find("[popupMenu]\r\n");
    const auto button = code.find("[button1.click]\r\n");
    ASSERT_NE(button, std::string::npos);
    EXPECT_LT(menuItem, popupItem);
    EXPECT_LT(popupItem, popup);
    EXPECT_LT(popup, button);
}

}  // namespace
}  // namespace zrn
