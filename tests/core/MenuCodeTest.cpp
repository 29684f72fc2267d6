#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "GenerateChecked.h"
#include "TestData.h"

namespace zrn {
namespace {

using test::crlfLines;

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

void setMenu(Design& design, int m, std::initializer_list<std::string> rows) {
    int r = 0;
    for (const auto& row : rows) design.menu(m, r++) = row;
}

TEST(MenuCode, MenuStatementAndHandlersComeFirst) {
    Design design;
    setMenu(design, 0, {"File", "New", "Open", kSeparatorItem, "Exit"});
    design.controls.push_back(test::control(ControlKind::Button, 1, 0, 0, 15, 15, "B"));
    const auto output = test::generateChecked(design);
    EXPECT_TRUE(contains(output.program,
                         "\r\n[ControlSetup]\r\nMenu #main, \"File\", \"New\", [Newclick], "
                         "\"Open\", [Openclick],  | , \"Exit\", [Exitclick]\r\nbutton  "));
    EXPECT_TRUE(contains(output.program, crlfLines({"[Newclick]", "'Place your code here", "Wait", "", "[Openclick]",
                                                    "'Place your code here", "Wait", "", "[Exitclick]",
                                                    "'Place your code here", "Wait", "", "[button1.click]"})));
    EXPECT_TRUE(contains(output.designText, "\r\nMenu/File/New/Open/|/Exit/\r\n"));
}

TEST(MenuCode, TitleWithoutRowsAndGapsInTheBar) {
    Design design;
    setMenu(design, 0, {"Help"});
    setMenu(design, 2, {"Hidden", "Item"});  // menu 1 has no title: the bar ends there
    const auto output = test::generateChecked(design);
    EXPECT_TRUE(contains(output.program, "[ControlSetup]\r\nMenu #main, \"Help\"\r\n\r\n"));
    EXPECT_FALSE(contains(output.program, "Hidden"));
    EXPECT_FALSE(contains(output.program, "[Itemclick]"));
    EXPECT_TRUE(contains(output.designText, "\r\nMenu/Help/\r\nUntitled/"));
}

TEST(MenuCode, PopupMenuWithSeparator) {
    Design design;
    design.popupMenuTable = {"Cut", "Copy", kSeparatorItem, "Paste"};
    const auto output = test::generateChecked(design);
    EXPECT_TRUE(contains(output.program, crlfLines({"[Cutclick]", "'Place your code here", "Wait", "", "[Copyclick]",
                                                    "'Place your code here", "Wait", "", "[Pasteclick]",
                                                    "'Place your code here", "Wait", "", "[popupMenu]",
                                                    "popupMenu \"Cut\", [Cutclick], \"Copy\", [Copyclick],  | , "
                                                    "\"Paste\", [Pasteclick]",
                                                    "Wait", "", ""})));
    EXPECT_TRUE(contains(output.designText, "\r\npopupMenu/Cut/Copy/|/Paste/\r\n"));
}

TEST(MenuCode, FullPopupMenu) {
    Design design;
    for (int i = 0; i < kPopupEntries; ++i) design.popupMenuTable[static_cast<size_t>(i)] = "P" + std::to_string(i);
    const auto output = test::generateChecked(design);
    EXPECT_TRUE(contains(output.program, "\"P9\", [P9click]\r\nWait\r\n"));
    EXPECT_TRUE(contains(output.program, "#main \"when rightButtonUp [popupMenu]\""));
    EXPECT_TRUE(contains(output.designText, "\r\npopupMenu/P0/P1/P2/P3/P4/P5/P6/P7/P8/P9/\r\n"));
}

TEST(MenuCode, PopupSectionPrecedesControlSections) {
    Design design;
    design.popupMenuTable[0] = "Cut";
    design.menu(0, 0) = "Edit";
    design.menu(0, 1) = "Cut";
    design.controls.push_back(test::control(ControlKind::Button, 1, 0, 0, 15, 15, "B"));
    const std::string code = test::generateChecked(design).program;
    const auto menuItem = code.find("\r\n[Cutclick]\r\n");
    const auto popupItem = code.find("\r\n[Cut2click]\r\n");
    const auto popup = code.find("\r\n[popupMenu]\r\n");
    const auto button = code.find("\r\n[button1.click]\r\n");
    ASSERT_NE(button, std::string::npos);
    EXPECT_LT(menuItem, popupItem);
    EXPECT_LT(popupItem, popup);
    EXPECT_LT(popup, button);
}

// The item's text stays in its statement; its label keeps the ASCII letters
// and digits and starts with a letter.
TEST(MenuCode, ItemLabelsHoldOnlyLettersAndDigits) {
    const struct {
        const char* item;
        const char* label;
    } cases[] = {
        {"New", "[Newclick]"},      {"&Open", "[Openclick]"},  {"Save As", "[SaveAsclick]"},
        {"1st", "[item1stclick]"},  {"...", "[itemclick]"},    {"Cut && Paste", "[CutPasteclick]"},
        {"a.b_c-d", "[abcdclick]"}, {"Größe", "[Greclick]"},   {"Élan 2", "[lan2click]"},
        {"2 ½", "[item2click]"},    {"[x]: 'y'", "[xyclick]"},
    };
    for (const auto& c : cases) {
        Design menu;
        menu.menu(0, 0) = "F";
        menu.menu(0, 1) = c.item;
        Design popup;
        popup.popupMenuTable[0] = c.item;
        const std::string item = std::string("\"") + c.item + "\", " + c.label;
        const std::string section = std::string("\r\n") + c.label + "\r\n'Place your code here\r\n";
        const std::string menuCode = test::generateChecked(menu).program;
        EXPECT_TRUE(contains(menuCode, "\r\nMenu #main, \"F\", " + item + "\r\n")) << c.item;
        EXPECT_TRUE(contains(menuCode, section)) << c.item;
        const std::string popupCode = test::generateChecked(popup).program;
        EXPECT_TRUE(contains(popupCode, "\r\npopupMenu " + item + "\r\n")) << c.item;
        EXPECT_TRUE(contains(popupCode, section)) << c.item;
    }
}

// The labels item statements name, in order, and the item sections, in order.
std::vector<std::string> namedItemLabels(const std::string& code) {
    std::vector<std::string> labels;
    for (size_t at = 0; (at = code.find("click]", at)) != std::string::npos; at += 6) {
        const size_t open = code.rfind('[', at);
        const bool ownLine = code.compare(open - 2, 2, "\r\n") == 0;
        const bool control = code.find('.', open) < at;
        if (!ownLine && !control) labels.push_back(code.substr(open, at + 6 - open));
    }
    return labels;
}

std::vector<std::string> sectionItemLabels(const std::string& code) {
    std::vector<std::string> labels;
    for (size_t at = 0; (at = code.find("click]\r\n'Place", at)) != std::string::npos; at += 6) {
        const size_t open = code.rfind('[', at);
        if (code.find('.', open) > at) labels.push_back(code.substr(open, at + 6 - open));
    }
    return labels;
}

TEST(MenuCode, RepeatedItemLabelsGetNumbers) {
    using Texts = std::vector<std::string>;
    const struct {
        std::vector<Texts> menus;  // title first
        Texts popup;
        Texts labels;
    } cases[] = {
        {{{"File", "New", "Open", "Exit"}, {"Edit", "Cut", "Copy", "Paste"}},
         {"Cut", "Copy", "Paste"},
         {"[Newclick]", "[Openclick]", "[Exitclick]", "[Cutclick]", "[Copyclick]", "[Pasteclick]", "[Cut2click]",
          "[Copy2click]", "[Paste2click]"}},
        {{{"A", "Close"}, {"B", "Close"}, {"C", "Close"}}, {}, {"[Closeclick]", "[Close2click]", "[Close3click]"}},
        {{{"A", "Close", "Close2", "Close"}}, {}, {"[Closeclick]", "[Close2click]", "[Close3click]"}},
        {{{"A", "Close2", "Close", "Close"}}, {}, {"[Close2click]", "[Closeclick]", "[Close3click]"}},
        {{{"A", "Save As", "SaveAs", "&Save As"}},
         {"Save-As"},
         {"[SaveAsclick]", "[SaveAs2click]", "[SaveAs3click]", "[SaveAs4click]"}},
        {{{"A", "...", "!", kSeparatorItem, "item"}},
         {"?", "1st", "item1st"},
         {"[itemclick]", "[item2click]", "[item3click]", "[item4click]", "[item1stclick]", "[item1st2click]"}},
        {{{"A", "\"Close\"", "Close\"\""}}, {}, {"[Closeclick]", "[Close2click]"}},
    };
    for (const auto& c : cases) {
        Design design;
        for (size_t m = 0; m < c.menus.size(); ++m)
            for (size_t r = 0; r < c.menus[m].size(); ++r)
                design.menu(static_cast<int>(m), static_cast<int>(r)) = c.menus[m][r];
        std::copy(c.popup.begin(), c.popup.end(), design.popupMenuTable.begin());
        const std::string code = test::generateChecked(design).program;
        EXPECT_EQ(namedItemLabels(code), c.labels);
        EXPECT_EQ(sectionItemLabels(code), c.labels);
    }
}

}  // namespace
}  // namespace zrn
