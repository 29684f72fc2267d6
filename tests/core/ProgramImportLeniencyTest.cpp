// Reading programs written as loosely as Liberty BASIC allows: the array
// shorthand "names$(", a handle or a corner with no comma after it, "_"
// followed by a comment, commands ending in ";", window types with their
// suffixes in another order, numbers held in variables, a control's popup
// menu, and a report line for whatever is left out.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "ImportCase.h"
#include "model/WindowTypes.h"
#include "programimport/ProgramImport.h"

namespace zrn {
namespace {

INSTANTIATE_TEST_SUITE_P(
    LooseStatements, ProgramImportCases,
    testing::Values(
        ImportCase{
            "ArrayShorthandWithAnOpenParenthesis",
            "WindowWidth = 400 : WindowHeight = 300\n"
            "listbox #main.leads, leadNames$(, [pick], 15, 41, 160, 200\n"
            "combobox #main.kind, kinds$(, [kind], 200, 41, 150, 100\n"
            "listbox #main.more, names$(, [pick], x(1), 20, 100, 100\n"
            "open \"Leads\" for window as #main\n",
            {kDefaultColors, "6000/4500", "listbox/1/225/615/2400/3000/leads", "combobox/1/3000/615/2250/315/kind",
             "listbox/2/150/300/1500/1500/more", "Leads/window/MS Sans Serif/"},
            {"Line 4: listbox #main.more, names$(, [pick], x(1), 20, 100, 100 -> its position is worked out "
             "only when the program runs: placed at 10, 20"}},
        ImportCase{"ControlMadeOnlyWhenAnIfHolds",
                   "WindowWidth = 300 : WindowHeight = 200\n"
                   "if admin then statictext #w.s, \"Admin\", 10, 50, 100, 20\n"
                   "if big then x = 1 else button #w.small, \"Small\", [s], UL, 10, 80\n"
                   "button #w.ok, \"OK\", [ok], UL, 10, 10, 80, 25\n"
                   "open \"Maybe\" for window as #w\n",
                   {kDefaultColors, "4500/3000", "button/1/150/150/1200/375/OK/ok", "Maybe/window/MS Sans Serif/w"},
                   {"Line 2: if admin then statictext #w.s, \"Admin\", 10, 50, 100, 20 -> left out: a control made "
                    "after THEN or ELSE exists only when the IF says so",
                    "Line 3: if big then x = 1 else button #w.small, \"Small\", [s], UL, 10, 80 -> left out: a "
                    "control made after THEN or ELSE exists only when the IF says so"}},
        ImportCase{"NoCommaAfterTheHandle",
                   "WindowWidth = 400 : WindowHeight = 300\n"
                   "button #main.play \" Play \", [play], UL, 220, 60\n"
                   "statictext #main.st \"\",16,16,100,26\n"
                   "textbox #main.t 10, 100, 120, 24\n"
                   "menu #main \"&Game\", \"&New\", [new]\n"
                   "open \"Game\" for window as #main\n",
                   {kDefaultColors, "6000/4500", "Menu/&Game/&New/", "button/1/3300/1245/1125/375/ Play /play",
                    "statictext/1/240/585/1500/390//st", "textbox/1/150/1845/1800/360/t", "Game/window/MS Sans Serif/"},
                   {}},
        ImportCase{"CornerAndXWithoutAComma",
                   "WindowWidth = 300 : WindowHeight = 200\n"
                   "button #pass.default, \"Ok\", [ok],UL 100,60,70,25\n"
                   "bmpbutton #pass.logo, \"logo.bmp\", [logo], LR 10, 10\n"
                   "button #pass.cancel \"Cancel\", [cancel], ur 10,60\n"
                   "open \"Password\" for dialog as #pass\n",
                   {kDefaultColors, "4500/3000", "button/1/1500/900/1050/375/Ok/default",
                    "bmpbutton/1/3210/2460/1150/400/logo.bmp/logo", "button/2/3225/900/1125/375/Cancel/cancel",
                    "Password/dialog/MS Sans Serif/pass"},
                   {"Line 3: bmpbutton #pass.logo, \"logo.bmp\", [logo], LR 10, 10 -> counted from the lower right "
                    "corner of a 300 x 200 window: placed at 214, 164 from the upper left",
                    "Line 4: button #pass.cancel \"Cancel\", [cancel], ur 10,60 -> counted from the upper right "
                    "corner of a 300 x 200 window: placed at 215, 60 from the upper left"}},
        ImportCase{"ContinuationFollowedByAComment",
                   "WindowWidth = 300 : WindowHeight = 200\n"
                   "menu #1, \"&Files\",_        ' position=0\n"
                   "  \"E&xit\",[quit.1]\n"
                   "button #1.go, \"Go\", [go], UL, _ ' the corner\n"
                   "   20, 30, _   ' x and y\n"
                   "   80, 25\n"
                   "open \"Continued\" for window as #1\n",
                   {kDefaultColors, "4500/3000", "Menu/&Files/E&xit/", "button/1/300/795/1200/375/Go/go",
                    "Continued/window/MS Sans Serif/"},
                   {"Line 7: open \"Continued\" for window as #1 -> the handle #1 is not kept (a name starts with a "
                    "letter): the window is #main"}},
        ImportCase{"CommandsEndingInASemicolon",
                   "WindowWidth = 300 : WindowHeight = 200\n"
                   "graphicbox #w.a, 10, 10, 50, 50\n"
                   "graphicbox #w.b, 70, 10, 50, 50\n"
                   "graphicbox #w.c, 130, 10, 50, 50\n"
                   "open \"Commands\" for graphics_nsb as #w\n"
                   "print #w, \"font courier_new 9\";\n"
                   "print #w.a, \"down; fill \"; \"yellow\";\n"
                   "#w.b \"fill \"; shade$; \"; flush\"\n"
                   "print #w, \"font \"; face$\n"
                   "#w.c, \"fill red; flush\";\n"
                   "wait\n",
                   {kDefaultColors, "4500/3000", "graphicbox/1/150/150/750/750/65535/a",
                    "graphicbox/2/1050/150/750/750/-2147483633/b", "graphicbox/3/1950/150/750/750/255/c",
                    "Commands/graphics_nsb/courier new/w"},
                   {"Line 6: print #w, \"font courier_new 9\"; -> the font's size and style are left out: the design "
                    "keeps its face, courier new",
                    "Line 8: #w.b \"fill \"; shade$; \"; flush\" -> the colour is worked out only when the program "
                    "runs: the graphicbox keeps Buttonface",
                    "Line 9: print #w, \"font \"; face$ -> the font is worked out only when the program runs: "
                    "courier new is kept"}},
        ImportCase{"NumbersHeldInVariables",
                   "WindowWidth = 400 : WindowHeight = 300\n"
                   "x0 = 10 : let y0 = 20 : bw = 40 : bh = 25\n"
                   "X0 = 99\n"
                   "col2 = x0 + bw + 5\n"
                   "button #w.a, \"A\", [a], UL, x0, y0, bw, bh\n"
                   "button #w.b, \"B\", [b], UL, col2, y0, bw, bh\n"
                   "button #w.c, \"C\", [c], UL, WindowWidth - bw - x0, y0, bw, bh\n"
                   "if big then bh = 40 : bw = 80\n"
                   "button #w.d, \"D\", [d], UL, x0, 60, bw, bh\n"
                   "for row = 1 to 3 : y0 = y0 + 30 : next row\n"
                   "button #w.e, \"E\", [e], UL, x0, y0, 40, 25\n"
                   "input \"Width\"; x0\n"
                   "button #w.f, \"F\", [f], UL, x0, 100, 40, 25\n"
                   "y1 = 120\n"
                   "[unused]\n"
                   "button #w.g, \"G\", [g], UL, 10, y1, 40, 25\n"
                   "[again]\n"
                   "button #w.h, \"H\", [h], UL, 10, y1, 40, 25\n"
                   "half = DisplayWidth / 8\n"
                   "button #w.i, \"I\", [i], UL, half, 200, 40, 25\n"
                   "open \"Numbers\" for window as #w\n"
                   "goto [again]\n",
                   {kDefaultColors, "6000/4500", "button/1/150/300/600/375/A/a", "button/2/825/300/600/375/B/b",
                    "button/3/5250/300/600/375/C/c", "button/4/150/900/1125/375/D/d", "button/5/150/150/600/375/E/e",
                    "button/6/450/1500/600/375/F/f", "button/7/150/1800/600/375/G/g", "button/8/150/750/600/375/H/h",
                    "button/9/1920/3000/600/375/I/i", "Numbers/window/MS Sans Serif/w"},
                   {"Line 9: button #w.d, \"D\", [d], UL, x0, 60, bw, bh -> its size is worked out only when the "
                    "program runs: the kind's natural size is used",
                    "Line 11: button #w.e, \"E\", [e], UL, x0, y0, 40, 25 -> its position is worked out only when "
                    "the program runs: placed at 10, 10",
                    "Line 13: button #w.f, \"F\", [f], UL, x0, 100, 40, 25 -> its position is worked out only when "
                    "the program runs: placed at 30, 100",
                    "Line 18: button #w.h, \"H\", [h], UL, 10, y1, 40, 25 -> its position is worked out only when "
                    "the program runs: placed at 10, 50",
                    "Line 20: button #w.i, \"I\", [i], UL, half, 200, 40, 25 -> DisplayWidth and DisplayHeight are "
                    "taken as 1024 x 768"}},
        ImportCase{
            "NumbersOnlyWhereCertain",
            "global gx\n"
            "gx = 10 : lx = 10 : hx = 10 : ax = 10 : sx = 10\n"
            "call setup lx\n"
            "r = twice(hx)\n"
            "gosub [more]\n"
            "#w.l \"selectionindex? ax\"\n"
            "WindowWidth = 300 : WindowHeight = 200\n"
            "if wide then\n"
            "    WindowWidth = 500\n"
            "end if\n"
            "textbox #w.t1, gx, 10, 100, 25\n"
            "textbox #w.t2, lx, 40, 100, 25\n"
            "textbox #w.t3, hx, 70, 100, 25\n"
            "textbox #w.t4, ax, 100, 100, 25\n"
            "textbox #w.t5, sx, 130, 100, 25\n"
            "textbox #w.t6, WindowWidth - 110, 160, 100, 25\n"
            "open \"More\" for window as #w\n"
            "wait\n"
            "[more]\n"
            "return\n"
            "sub setup byref v\n"
            "    v = 20\n"
            "end sub\n"
            "function twice(byref n)\n"
            "    n = 2 * n : twice = n\n"
            "end function\n",
            {kDefaultColors, "7500/3000", "textbox/1/150/150/1500/375/t1", "textbox/2/450/600/1500/375/t2",
             "textbox/3/750/1050/1500/375/t3", "textbox/4/1050/1500/1500/375/t4", "textbox/5/1350/1950/1500/375/t5",
             "textbox/6/1650/2400/1500/375/t6", "More/window/MS Sans Serif/w"},
            {"Line 11: textbox #w.t1, gx, 10, 100, 25 -> its position is worked out only when the program "
             "runs: placed at 10, 10",
             "Line 12: textbox #w.t2, lx, 40, 100, 25 -> its position is worked out only when the program "
             "runs: placed at 30, 40",
             "Line 13: textbox #w.t3, hx, 70, 100, 25 -> its position is worked out only when the program "
             "runs: placed at 50, 70",
             "Line 14: textbox #w.t4, ax, 100, 100, 25 -> its position is worked out only when the program "
             "runs: placed at 70, 100",
             "Line 15: textbox #w.t5, sx, 130, 100, 25 -> its position is worked out only when the program "
             "runs: placed at 90, 130",
             "Line 16: textbox #w.t6, WindowWidth - 110, 160, 100, 25 -> its position is worked out only when "
             "the program runs: placed at 110, 160"}},
        ImportCase{"NumbersInsideASub",
                   "call openWindow\n"
                   "wait\n"
                   "sub openWindow\n"
                   "    w = 250 : h = 150 : margin = 8\n"
                   "    WindowWidth = w : WindowHeight = h\n"
                   "    textbox #win.t, margin, margin, WindowWidth - 2 * margin, 24\n"
                   "    open \"In a sub\" for window as #win\n"
                   "end sub\n",
                   {kDefaultColors, "3750/2250", "textbox/1/120/120/3510/360/t", "In a sub/window/MS Sans Serif/win"},
                   {}},
        ImportCase{
            "PopupMenuOfAControl",
            "WindowWidth = 300 : WindowHeight = 200\n"
            "graphicbox #main.canvas, 10, 10, 200, 150\n"
            "graphicbox #main.other, 220, 10, 60, 60\n"
            "open \"Popup\" for window as #main\n"
            "#main.canvas \"when rightButtonUp [popup]\"\n"
            "#main.other \"when rightButtonUp [other]\"\n"
            "wait\n"
            "[popup]\n"
            "popupmenu \"&Cut\", [cut], \"&Paste\", [paste]\n"
            "wait\n"
            "[other]\n"
            "popupmenu \"Other\", [o]\n"
            "wait\n",
            {kDefaultColors, "4500/3000", "popupMenu/&Cut/&Paste/", "graphicbox/1/150/150/3000/2250/-2147483633/canvas",
             "graphicbox/2/3300/150/900/900/-2147483633/other", "Popup/window/MS Sans Serif/"},
            {"Line 5: #main.canvas \"when rightButtonUp [popup]\" -> taken as the window's popup menu: the "
             "designer gives a popup menu to the window only",
             "Line 6: #main.other \"when rightButtonUp [other]\" -> left out: the design holds one popup "
             "menu, the one of line 5"}},
        ImportCase{"TheWindowsOwnPopupMenuComesFirst",
                   "WindowWidth = 300 : WindowHeight = 200\n"
                   "graphicbox #main.canvas, 10, 10, 200, 150\n"
                   "open \"Popup\" for graphics as #main\n"
                   "#main.canvas \"when rightButtonUp [nowhere]\"\n"
                   "print #main.canvas, \"when rightButtonUp [popup]\"\n"
                   "#main \"when rightButtonUp [mine]\"\n"
                   "#main.canvas \"when rightButtonUp \"; branch$\n"
                   "wait\n"
                   "[popup]\n"
                   "popupmenu \"&Cut\", [cut]\n"
                   "wait\n"
                   "[mine]\n"
                   "popupmenu \"&Mine\", [cut]\n"
                   "wait\n",
                   {kDefaultColors, "4500/3000", "popupMenu/&Mine/",
                    "graphicbox/1/150/150/3000/2250/-2147483633/canvas", "Popup/graphics/MS Sans Serif/"},
                   {"Line 4: #main.canvas \"when rightButtonUp [nowhere]\" -> left out: the design holds one popup "
                    "menu, the window's",
                    "Line 5: print #main.canvas, \"when rightButtonUp [popup]\" -> left out: the design holds one "
                    "popup menu, the window's",
                    "Line 7: #main.canvas \"when rightButtonUp \"; branch$ -> no popup menu: the branch is worked "
                    "out only when the program runs"}},
        ImportCase{"WhatIsLeftOutIsReported",
                   "WindowWidth = 300 : WindowHeight = 200\n"
                   "health = 5\n"
                   "statictext #main.health, \"Health: \"; health, 10, 10, 100, 20\n"
                   "menu #main, \"&Game\", _, [none], \"&Quit\", [quit]\n"
                   "open \"Left out\" for window as #main\n",
                   {kDefaultColors, "4500/3000", "Menu/&Game/&Quit/",
                    "statictext/1/150/495/1500/300/StaticText1/health", "Left out/window/MS Sans Serif/"},
                   {"Line 3: statictext #main.health, \"Health: \"; health, 10, 10, 100, 20 -> its text is worked "
                    "out only when the program runs: the default text StaticText1 is used",
                    "Line 4: menu #main, \"&Game\", _, [none], \"&Quit\", [quit] -> an entry that is not a text is "
                    "left out: _"}},
        ImportCase{"TheConstructsTogether",
                   "nomainwin\n"
                   "WindowWidth = 320 : WindowHeight = 240\n"
                   "left = 20 : gap = 5 : bw = 70\n"
                   "button #main.ok \"OK\", [ok], _     ' no comma after the handle\n"
                   "    UL left, 150, bw, 25\n"
                   "button #main.cancel \"Cancel\", [cancel], UL _ ' the corner, then x\n"
                   "    left + bw + gap, 150, bw, 25\n"
                   "listbox #main.names, names$(, [pick], _ 'the array shorthand\n"
                   "    left, 10, WindowWidth - 2 * left, 130\n"
                   "open \"Combined\" for Window_NF as #main\n"
                   "print #main, \"font arial 10\";\n"
                   "wait\n",
                   {kDefaultColors, "4800/3600", "button/1/300/2250/1050/375/OK/ok",
                    "button/2/1425/2250/1050/375/Cancel/cancel", "listbox/1/300/150/4200/1950/names",
                    "Combined/window_nf/arial/"},
                   {"Line 11: print #main, \"font arial 10\"; -> the font's size and style are left out: the design "
                    "keeps its face, arial"}}),
    caseName);

// Every type in any letter case, its suffixes in the other order: the same
// window, spelled as the design spells it.
TEST(ProgramImportLeniency, WindowTypeSuffixesComeInAnyOrderAndCase) {
    for (const std::string_view type : kWindowTypes) {
        std::vector<std::string> parts;
        for (size_t start = 0, end = 0; end != std::string_view::npos; start = end + 1) {
            end = type.find('_', start);
            parts.emplace_back(type.substr(start, end - start));
        }
        std::reverse(parts.begin() + 1, parts.end());
        std::string respelled;
        for (const auto& part : parts) respelled += (respelled.empty() ? "" : "_") + part;
        for (char& c : respelled) c = static_cast<char>(c == 'n' || c == 'g' ? c - 32 : c);
        SCOPED_TRACE(respelled);
        const std::string program = "textbox #w.t, 10, 10, 100, 25\nopen \"T\" for " + respelled + " as #w\n";
        ASSERT_EQ(programWindows(program).size(), 1u);
        const ProgramImport result = importProgram(program, "", Design{});
        ASSERT_TRUE(result.imported);
        EXPECT_EQ(result.design.winType, type);
        EXPECT_EQ(result.design.controls.size(), 1u);
    }
    EXPECT_FALSE(importProgram("open \"T\" for graphics_nsb_nsb as #w\n", "", Design{}).imported);
}

}  // namespace
}  // namespace zrn
