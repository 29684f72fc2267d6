// Reading a window of a Liberty BASIC program back as a design: each case is
// a few lines written the way programs are written, the design file the
// import gives and the report's lines.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ImportCase.h"
#include "TestData.h"
#include "codegen/GenerateCode.h"
#include "programimport/ProgramImport.h"
#include "text/Cp1252.h"

namespace zrn {
namespace {

TEST_P(ProgramImportCases, GiveTheDesignAndTheReport) {
    const ImportCase& c = GetParam();
    const ProgramImport result = importProgram(c.program, "", Design{});
    ASSERT_TRUE(result.imported) << result.error;
    EXPECT_EQ(designLines(result.design), c.design);
    EXPECT_EQ(reportLines(result), c.report);
}

INSTANTIATE_TEST_SUITE_P(
    Reader, ProgramImportCases,
    testing::Values(
        ImportCase{"SizeCaptionAndType",
                   "nomainwin\n"
                   "WindowWidth = 300 : WindowHeight = 200\n"
                   "open \"Hello\" for dialog_modal as #hello\n"
                   "wait\n",
                   {kDefaultColors, "4500/3000", "Hello/dialog_modal/MS Sans Serif/hello"},
                   {}},
        ImportCase{"ControlCharactersAreTakenOutOfTexts",
                   "WindowWidth = 300 : WindowHeight = 200\n"
                   "button #w.b, \"Evil\" + chr$(13) + chr$(10) + \"button/2/0/0/10/10/X\", [b], UL, 10, 10\n"
                   "menu #w, \"&File\", \"Open\" + chr$(9), [open]\n"
                   "open \"Tab\" + chr$(9) + \"bed\" for window as #w\n",
                   {kDefaultColors, "4500/3000", "Menu/&File/Open/",
                    "button/1/150/495/1125/375/Evilbutton/2/0/0/10/10/X/b", "Tabbed/window/MS Sans Serif/w"},
                   {"Line 2: button #w.b, \"Evil\" + chr$(13) + chr$(10) + \"button/2/0/0/10/10/X\", [b],... -> "
                    "control characters (line breaks, tabs...) are taken out of its text: it reads "
                    "Evilbutton/2/0/0/10/10/X",
                    "Line 3: menu #w, \"&File\", \"Open\" + chr$(9), [open] -> control characters (line breaks, "
                    "tabs...) are taken out of its text: it reads Open",
                    "Line 4: open \"Tab\" + chr$(9) + \"bed\" for window as #w -> control characters (line breaks, "
                    "tabs...) are taken out of its text: it reads Tabbed"}},
        ImportCase{"KeywordsInAnyCaseWithoutBlanks",
                   "WINDOWWIDTH=300:windowheight=200\n"
                   "TextBox#w.name,10,20,150,25\n"
                   "OPEN\"Hi\"FOR Window_NF AS#w\n",
                   {kDefaultColors, "4500/3000", "textbox/1/150/300/2250/375/name", "Hi/window_nf/MS Sans Serif/w"},
                   {}},
        ImportCase{"ContinuationsCommentsAndColons",
                   "WindowWidth = 300 : WindowHeight = 200 ' the size\n"
                   "' button #w.no, \"No\", [no], UL, 1, 1\n"
                   "rem button #w.no, \"No\", [no], UL, 1, 1\n"
                   "statictext #w.s, \"Time: 10 o'clock\", _\n"
                   "    10, 20, _   \n"
                   "    100, 20 : button #w.b, \"Go\", [go], UL, 5, 50 'go\n"
                   "REM the window\n"
                   "open \"T\" for window as #w : wait\n",
                   {kDefaultColors, "4500/3000", "statictext/1/150/300/1500/300/Time: 10 o'clock/s",
                    "button/1/75/750/1125/375/Go/b", "T/window/MS Sans Serif/w"},
                   {}},
        ImportCase{
            "EveryKind",
            "WindowWidth = 400 : WindowHeight = 300\n"
            "graphicbox #w.g, 1, 2, 30, 40\n"
            "statictext #w.s, \"Label\", 3, 4, 50, 20\n"
            "textbox #w.t, 5, 6, 70, 25\n"
            "groupbox #w.gb, \"Group\", 7, 8, 90, 60\n"
            "button #w.b, \"OK\", [ok], UL, 9, 10, 80, 30\n"
            "checkbox #w.c, \"Check\", [set], [reset], 11, 12, 90, 20\n"
            "radiobutton #w.r, \"Radio\", [set], [reset], 13, 14, 90, 20\n"
            "combobox #w.cb, items$(), [pick], 15, 16, 100, 100\n"
            "listbox #w.l, items$(), [pick], 17, 18, 100, 80\n"
            "texteditor #w.te, 19, 20, 200, 90\n"
            "bmpbutton #w.bmp, \"bmp\\open.bmp\", [open], UL, 21, 22\n"
            "open \"Kinds\" for window as #w\n",
            {kDefaultColors, "6000/4500", "graphicbox/1/15/30/450/600/-2147483633/g",
             "statictext/1/45/60/750/300/Label/s", "textbox/1/75/90/1050/375/t", "groupbox/1/105/120/1350/900/Group/gb",
             "button/1/135/150/1200/450/OK/b", "checkbox/1/165/180/1350/300/Check/c",
             "radiobutton/1/195/210/1350/300/Radio/r", "combobox/1/225/240/1500/315/cb",
             "listbox/1/255/270/1500/1200/l", "texteditor/1/285/300/3000/1350/te",
             "bmpbutton/1/315/330/1150/400/bmp\\open.bmp/bmp", "Kinds/window/MS Sans Serif/w"},
            {}},
        ImportCase{"CornersTakeTheWindowsSize",
                   "WindowWidth = 400 : WindowHeight = 300\n"
                   "button #w.a, \"A\", [a], UR, 10, 20, 80, 30\n"
                   "button #w.b, \"B\", [b], LL, 10, 20\n"
                   "bmpbutton #w.c, \"c.bmp\", [c], LR, 10, 20\n"
                   "button #w.d, \"D\", [d], 10, 20\n"
                   "open \"Corners\" for window as #w\n",
                   {kDefaultColors, "6000/4500", "button/1/4650/300/1200/450/A/a", "button/2/150/3825/1125/375/B/b",
                    "bmpbutton/1/4710/3810/1150/400/c.bmp/c", "button/3/150/300/1125/375/D/d",
                    "Corners/window/MS Sans Serif/w"},
                   {"Line 2: button #w.a, \"A\", [a], UR, 10, 20, 80, 30 -> counted from the upper right corner of "
                    "a 400 x 300 window: placed at 310, 20 from the upper left",
                    "Line 3: button #w.b, \"B\", [b], LL, 10, 20 -> counted from the lower left corner of a 400 x 300 "
                    "window: placed at 10, 255 from the upper left",
                    "Line 4: bmpbutton #w.c, \"c.bmp\", [c], LR, 10, 20 -> counted from the lower right corner of a "
                    "400 x 300 window: placed at 314, 254 from the upper left",
                    "Line 5: button #w.d, \"D\", [d], 10, 20 -> no corner is given: the position counts from the "
                    "upper left"}},
        ImportCase{"ExpressionsAreWorkedOutOrReplaced",
                   "WindowWidth = DisplayWidth/2 : WindowHeight = w\n"
                   "button #w.a, \"A\", [a], UL, DisplayWidth/8, INT(10/3), (2+3)*4, -(-7)\n"
                   "button #w.b, label$, [b], UL, x, 20, 80, 30\n"
                   "statictext #w.s, \"Say \" + chr$(34) + \"hi\" + chr$(34), 1, 2, 100, 20\n"
                   "groupbox #w.g, \"A\" + name$, 1, 30, a, 40\n"
                   "button #w.e, \"E\", [e], UL, 5000, -3000, 90000, 10\n"
                   "open \"Ex\" + \"pr\" for window as #w\n",
                   {kDefaultColors, "7680/4245", "button/1/1920/45/300/105/A/a", "button/2/150/300/1200/450/Button2/b",
                    "statictext/1/15/30/1500/300/Say \"hi\"/s", "groupbox/1/15/450/2250/600/GroupBox1/g",
                    "button/3/32760/-32760/32760/150/E/e", "Expr/window/MS Sans Serif/w"},
                   {"Line 1: WindowWidth = DisplayWidth/2 -> DisplayWidth and DisplayHeight are taken as 1024 x 768",
                    "Line 1: WindowHeight = w -> WindowHeight is worked out only when the program runs: 283 pixels "
                    "are used",
                    "Line 2: button #w.a, \"A\", [a], UL, DisplayWidth/8, INT(10/3), (2+3)*4, -(-7) -> DisplayWidth "
                    "and DisplayHeight are taken as 1024 x 768",
                    "Line 3: button #w.b, label$, [b], UL, x, 20, 80, 30 -> its text is worked out only when the "
                    "program runs: the default text Button2 is used",
                    "Line 3: button #w.b, label$, [b], UL, x, 20, 80, 30 -> its position is worked out only when the "
                    "program runs: placed at 10, 20",
                    "Line 5: groupbox #w.g, \"A\" + name$, 1, 30, a, 40 -> its text is worked out only when the "
                    "program runs: the default text GroupBox1 is used",
                    "Line 5: groupbox #w.g, \"A\" + name$, 1, 30, a, 40 -> its width is worked out only when the "
                    "program runs: the kind's natural width is used",
                    "Line 6: button #w.e, \"E\", [e], UL, 5000, -3000, 90000, 10 -> the value 5000 is taken as 2184: "
                    "the design holds -2184 to 2184 pixels",
                    "Line 6: button #w.e, \"E\", [e], UL, 5000, -3000, 90000, 10 -> the value -3000 is taken as "
                    "-2184: the design holds -2184 to 2184 pixels",
                    "Line 6: button #w.e, \"E\", [e], UL, 5000, -3000, 90000, 10 -> the value 90000 is taken as "
                    "2184: the design holds 0 to 2184 pixels"}},
        ImportCase{"ColoursFontAndFills",
                   "[InitColors]\n"
                   "'BackgroundColor$ = \"Darkcyan\"\n"
                   "'TextboxColor$ = \"Yellow\"\n"
                   "[setup]\n"
                   "'ListboxColor$ = \"Red\"\n"
                   "ForegroundColor$ = \"darkblue\"\n"
                   "TexteditorColor$ = \"255 255 0\"\n"
                   "ComboboxColor$ = \"mauve\"\n"
                   "let ListboxColor$ = col$\n"
                   "WindowWidth = 300 : WindowHeight = 200\n"
                   "graphicbox #w.g, 10, 10, 50, 50\n"
                   "graphicbox #w.h, 70, 10, 50, 50\n"
                   "graphicbox #w.i, 130, 10, 50, 50\n"
                   "open \"Colours\" for graphics_nsb as #w\n"
                   "#w \"font Arial 12 italic\"\n"
                   "print #w.g, \"down; fill YELLOW; flush\"\n"
                   "#w.h, \"fill 0 0 255\"\n"
                   "#w.i \"fill 1 2 3\"\n"
                   "wait\n"
                   "#w \"font Courier_New\"\n",
                   {"8388608/8421376/65535/65535/16777215/16777215/", "4500/3000",
                    "graphicbox/1/150/150/750/750/65535/g", "graphicbox/2/1050/150/750/750/16711680/h",
                    "graphicbox/3/1950/150/750/750/-2147483633/i", "Colours/graphics_nsb/Arial/w"},
                   {"Line 8: ComboboxColor$ = \"mauve\" -> \"mauve\" is not a colour the designer names: White is "
                    "kept",
                    "Line 9: let ListboxColor$ = col$ -> the colour is worked out only when the program runs: White "
                    "is kept",
                    "Line 15: #w \"font Arial 12 italic\" -> the font's size and style are left out: the design keeps "
                    "its face, Arial",
                    "Line 18: #w.i \"fill 1 2 3\" -> \"1 2 3\" is not a colour the designer names: the graphicbox "
                    "keeps Buttonface"}},
        ImportCase{"UnknownCoordinatesAloneAreReplaced",
                   "WindowWidth = 300 : WindowHeight = 200\n"
                   "checkbox #w.c, \"Check\", [c], [c], x, 90, 80, 20\n"
                   "textbox #w.t1, col, row, 100, 24\n"
                   "textbox #w.t2, 50, row, 100, 24\n"
                   "open \"Cascade\" for window as #w\n",
                   {kDefaultColors, "4500/3000", "checkbox/1/150/1350/1200/300/Check/c",
                    "textbox/1/450/450/1500/360/t1", "textbox/2/750/750/1500/360/t2", "Cascade/window/MS Sans Serif/w"},
                   {"Line 2: checkbox #w.c, \"Check\", [c], [c], x, 90, 80, 20 -> its position is worked out only "
                    "when the program runs: placed at 10, 90",
                    "Line 3: textbox #w.t1, col, row, 100, 24 -> its position is worked out only when the program "
                    "runs: placed at 30, 30",
                    "Line 4: textbox #w.t2, 50, row, 100, 24 -> its position is worked out only when the program "
                    "runs: placed at 50, 50"}},
        ImportCase{"FontFaceNames",
                   "WindowWidth = 300 : WindowHeight = 200\n"
                   "open \"Fonts\" for window as #w\n"
                   "#w \"font Courier _New 10 bold\"\n"
                   "#w \"font Times_New_Roman\"\n",
                   {kDefaultColors, "4500/3000", "Fonts/window/Times New Roman/w"},
                   {"Line 3: #w \"font Courier _New 10 bold\" -> the font's size and style are left out: the design "
                    "keeps its face, Courier New"}},
        ImportCase{
            "MenusPopupAndLeftOutStatements",
            "WindowWidth = 300 : WindowHeight = 200\n"
            "menu #w, &File, &New, [new], \"&Open...\", openSub, |, E&xit, [quit]\n"
            "Menu #w, \"&Edit\", \"Cu&t\", [cut], \"\", [none], \"Say \" + x$, [say], \"a/b\", [ab]\n"
            "menu #w, \"&Many\", \"1\", [a], \"2\", [a], \"3\", [a], \"4\", [a], \"5\", [a], \"6\", [a], "
            "\"7\", [a], \"8\", [a], \"9\", [a], \"10\", [a], \"11\", [a]\n"
            "menu #w\n"
            "button #w.frame.ok, \"OK\", [ok], UL, 10, 0\n"
            "stylebits #w.frame.ok, 0, 0, 0, 0\n"
            "spinner #w.spin, 1, 2, 3, 4\n"
            "open \"Menus\" for window as #w\n"
            "#W \"when rightButtonUp popSub\"\n"
            "wait\n"
            "sub popSub handle$\n"
            "    PopupMenu \"&Copy\", [copy], |, Paste, [paste]\n"
            "end sub\n",
            {kDefaultColors, "4500/3000", "Menu/&File/&New/&Open.../|/E&xit/", "Menu/&Edit/Cu&t/ab/",
             "Menu/&Many/1/2/3/4/5/6/7/8/9/10/", "popupMenu/&Copy/|/Paste/", "button/1/150/345/1125/375/OK/",
             "Menus/window/MS Sans Serif/w"},
            {"Line 3: Menu #w, \"&Edit\", \"Cu&t\", [cut], \"\", [none], \"Say \" + x$, [say], \"a/b\", ... -> an "
             "item without a text is left out: an empty item ends a menu",
             "Line 3: Menu #w, \"&Edit\", \"Cu&t\", [cut], \"\", [none], \"Say \" + x$, [say], \"a/b\", ... -> an "
             "entry given by an expression is left out: \"Say \" + x$",
             "Line 3: Menu #w, \"&Edit\", \"Cu&t\", [cut], \"\", [none], \"Say \" + x$, [say], \"a/b\", ... -> "
             "\"/\" and double quotes cannot be kept in a menu entry: it reads ab",
             "Line 4: menu #w, \"&Many\", \"1\", [a], \"2\", [a], \"3\", [a], \"4\", [a], \"5\", [a], \"6\",... -> "
             "the items after the tenth are left out: a menu holds 10 items",
             "Line 5: menu #w -> left out: the menu has no title, and an empty title ends the menu bar",
             "Line 6: button #w.frame.ok, \"OK\", [ok], UL, 10, 0 -> the name frame.ok is not kept (a name holds "
             "only letters and digits): the control is button1",
             "Line 7: stylebits #w.frame.ok, 0, 0, 0, 0 -> left out: the designer keeps no style bits",
             "Line 8: spinner #w.spin, 1, 2, 3, 4 -> left out: the designer has no spinner controls"}}),
    caseName);

const char* const kTwoWindows =
    "WindowWidth = 200 : WindowHeight = 100\n"
    "button #first.b, \"One\", [one], UL, 1, 1\n"
    "open \"First\" for window as #first\n"
    "#first \"when rightButtonUp [nowhere]\"\n"
    "wait\n"
    "[second]\n"
    "button #second.b, \"Two\", [two], UL, 2, 2\n"
    "open str$(3) for dialog as #second\n"
    "#second \"when rightButtonUp [pop]\"\n"
    "wait\n"
    "[pop]\n"
    "  wait\n"
    "  popupmenu \"Never\", [n]\n"
    "open \"First again\" for window as #first\n";

TEST(ProgramImport, ListsTheWindowsAndImportsTheChosenOne) {
    const auto windows = programWindows(kTwoWindows);
    ASSERT_EQ(windows.size(), 3u);
    EXPECT_EQ(windows[0].handle, "#first");
    EXPECT_EQ(windows[0].caption, "First");
    EXPECT_EQ(windows[1].handle, "#second");
    EXPECT_EQ(windows[1].caption, "");
    EXPECT_EQ(windows[1].line, 8);
    EXPECT_EQ(windows[2].line, 14);

    for (const auto& second : {importProgram(kTwoWindows, size_t{1}, Design{}),
                               importProgram(kTwoWindows, std::string_view("#SECOND"), Design{})}) {
        ASSERT_TRUE(second.imported);
        EXPECT_EQ(designLines(second.design),
                  (std::vector<std::string>{kDefaultColors, "3000/1500", "button/1/30/30/1125/375/Two/b",
                                            "Untitled/dialog/MS Sans Serif/second"}));
        EXPECT_EQ(reportLines(second),
                  (std::vector<std::string>{
                      "Line 8: open str$(3) for dialog as #second -> the caption is worked out only when the "
                      "program runs: the window is called Untitled",
                      "Line 9: #second \"when rightButtonUp [pop]\" -> no popup menu: [pop] shows none before "
                      "its wait"}));
    }
    // A window opened again takes only what was set up after its first open.
    const auto again = importProgram(kTwoWindows, size_t{2}, Design{});
    ASSERT_TRUE(again.imported);
    EXPECT_TRUE(again.design.controls.empty());
    EXPECT_EQ(again.design.caption, "First again");
}

TEST(ProgramImport, SaysInOneLineWhatCannotBeImported) {
    const char* const noWindow = "print \"hello\"\nopen \"data.txt\" for input as #f\nopen \"Log\" for text as #t\n";
    EXPECT_TRUE(programWindows(noWindow).empty());
    for (const auto& result : {importProgram(noWindow, size_t{0}, Design{}), importProgram("", "", Design{})})
        EXPECT_EQ(result.error, "not a Liberty BASIC GUI program: it opens no window that can hold controls");
    EXPECT_EQ(importProgram(kTwoWindows, "#third", Design{}).error, "the program opens no window #third");
    EXPECT_EQ(importProgram(kTwoWindows, size_t{3}, Design{}).error, "the program opens 3 windows, not 4");
}

TEST(ProgramImport, WidensAWindowWhoseMenuTitlesDoNotFit) {
    const auto result = importProgram(
        "WindowWidth = 100 : WindowHeight = 100\n"
        "menu #w, \"&File\", \"&New\", [new]\nmenu #w, \"&Edit\", \"&Undo\", [undo]\n"
        "menu #w, \"&Window\", \"&Tile\", [tile]\nmenu #w, \"&Help\", \"&About\", [about]\n"
        "open \"Narrow\" for window as #w\n",
        "", Design{});
    ASSERT_TRUE(result.imported);
    EXPECT_TRUE(result.design.menuStripShown);
    EXPECT_GT(result.design.width, 1500);
    ASSERT_EQ(result.notes.size(), 1u);
    EXPECT_EQ(result.notes[0].line, 6);
    EXPECT_NE(result.notes[0].action.find("the window is widened to"), std::string::npos);
}

// Whole programs written the way people write them: every window they open,
// its design file and its report, against data/import/NAME.import.
TEST(ProgramImport, WholeProgramsGiveTheirRecordedDesigns) {
    int programs = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(ZRN_TEST_DATA) + "/import")) {
        if (entry.path().extension() != ".bas") continue;
        ++programs;
        const std::string name = "import/" + entry.path().stem().string();
        SCOPED_TRACE(name);
        const std::string program = cp1252ToUtf8(test::fixture(name + ".bas"));
        std::string imported;
        const auto windows = programWindows(program);
        for (size_t i = 0; i < windows.size(); ++i) {
            const ProgramImport result = importProgram(program, i, Design{});
            imported += "== " + windows[i].handle + " \"" + windows[i].caption + "\" line " +
                        std::to_string(windows[i].line) + "\r\n";
            imported += generateCode(result.design, "").designText + "\r\n";
            for (const auto& note : result.notes) imported += importNoteText(note) + "\r\n";
        }
        EXPECT_EQ(utf8ToCp1252(imported), test::fixture(name + ".import"));
    }
    EXPECT_EQ(programs, 5);
}

}  // namespace
}  // namespace zrn
