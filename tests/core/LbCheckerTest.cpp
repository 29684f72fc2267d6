#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LbChecker.h"
#include "TestData.h"

namespace zrn::test {
namespace {

using Problems = std::vector<std::string>;

TEST(LbChecker, SoundProgramHasNoProblems) {
    const std::string program = crlfLines({
        "' a comment with \"quotes and [brackets",
        "NOMAINWIN",
        "WindowWidth = 200 : WindowHeight = 100",
        "UpperLeftX = INT((DisplayWidth-WindowWidth)/2)",
        "DIM list1$(10)",
        "list1$(1) = \"First Item\"",
        "Menu #w, \"&File\", \"Open\", [open],  | , \"Exit\", [quit]",
        "button  #w.ok, \"O\" + chr$(34) + \"K\", [ok], UL, 1, -2, 3, 4",
        "button  #w.go, chr$(34), [ok], UR, 1, 2",
        "bmpbutton  #w.pic, \"a.bmp\", [ok], LR, 1, 2",
        "listbox  #w.list1, list1$(), [ok], 1, 2, 3, 4",
        "checkbox  #w.c, \"c\", [ok], [quit], 1, 2, 3, 4",
        "graphicbox  #w.g, 1, 2, 3, 4",
        "Open \"T\" for dialog_modal as #w",
        "#w \"trapclose [quit]\"",
        "#w.g \"setfocus; when mouseMove [ok]\"",
        "#w.g \"when leftButtonUp\"",
        "#w \"font \" + chr$(34)",
        "[open]",
        "[ok]",
        "popupMenu \"Cut\", [ok],  | , \"Paste\", [open]",
        "Wait",
        "[quit]",
        "close #w : END ' done",
        "rem the end",
    });
    EXPECT_EQ(checkLibertyBasic(program), Problems{});
}

TEST(LbChecker, FindsEachFault) {
    const struct {
        std::vector<std::string_view> lines;
        Problems problems;
    } cases[] = {
        // Branch labels.
        {{"[a]", "[a]"}, {"line 2: [a] defined again (first on line 1)"}},
        {{"popupMenu \"x\", [nowhere]"}, {"line 1: [nowhere] is never defined"}},
        {{"[Save Asclick]", "popupMenu \"x\", [Save Asclick]"},
         {"line 1: [Save Asclick] is no valid label", "line 2: [Save Asclick] is no valid label"}},
        {{"[1stclick]"}, {"line 1: [1stclick] is no valid label"}},
        {{"[&Openclick]"}, {"line 1: [&Openclick] is no valid label"}},
        {{"[]"}, {"line 1: [] is no valid label"}},
        {{"Open \"x\" for window as #w", "#w \"trapclose [gone]\""}, {"line 2: [gone] is never defined"}},
        {{"Open \"x\" for window as #w", "#w \"trapclose quit\""}, {"line 2: trapclose without a branch label"}},
        {{"Open \"x\" for window as #w", "#w.g \"down; when mouseMove [gone]\""}, {"line 2: [gone] is never defined"}},
        // Lines and literals.
        {{"Open \"Untitled for window as #w"},
         {"line 1: string literal not closed", "line 1: malformed open statement"}},
        {{"[loop"}, {"line 1: branch label not closed"}},
        {{"[a]", "Open \"a\rb\" for window as #w"}, {"line 2: line break other than CR LF"}},
        {{"1 = 2"}, {"line 1: statement starting with \"1\""}},
        {{"a = 1 ? 2"}, {"line 1: unexpected character '?'", "line 1: malformed a statement"}},
        // A caption's quote ends the literal early, and what follows can
        // smuggle in statements of its own.
        {{"button  #w.b, \"Cancel \"now\"\", [b], UL, 1, 2", "[b]"}, {"line 1: malformed button statement"}},
        {{"button  #w.b, \"x\", [b], UL, 1, 1 : run \"prog.exe\" '\", [b], UL, 1, 2", "[b]"},
         {"line 1: malformed run statement"}},
        // Statement shapes.
        {{"statictext  #w.s, 1, 2, 3, 4"}, {"line 1: malformed statictext statement"}},
        {{"textbox  #w.t, \"x\", 1, 2, 3, 4"}, {"line 1: malformed textbox statement"}},
        {{"groupbox  #w, \"g\", 1, 2, 3, 4"}, {"line 1: malformed groupbox statement"}},
        {{"checkbox  #w.c, \"c\", [a], 1, 2, 3, 4", "[a]"}, {"line 1: malformed checkbox statement"}},
        {{"listbox  #w.l, l$, [a], 1, 2, 3, 4", "[a]"}, {"line 1: malformed listbox statement"}},
        {{"button  #w.b, \"x\", [a], XY, 1, 2", "[a]"}, {"line 1: malformed button statement"}},
        {{"button  #w.b, \"x\", [a], UL, 1, 2, 3", "[a]"}, {"line 1: malformed button statement"}},
        {{"bmpbutton  #w.b, \"x\", [a], UL, 1, 2, 3, 4", "[a]"}, {"line 1: malformed bmpbutton statement"}},
        {{"Menu #w, \"F\", \"a\""}, {"line 1: malformed menu statement"}},
        {{"Menu #w.x, \"F\""}, {"line 1: malformed menu statement"}},
        {{"popupMenu"}, {"line 1: malformed popupmenu statement"}},
        {{"popupMenu ,  | , \"a\", [a]", "[a]"}, {"line 1: malformed popupmenu statement"}},
        {{"Open \"x\" for windowz as #w"}, {"line 1: malformed open statement"}},
        {{"Open \"x\" for window as #w.e"}, {"line 1: malformed open statement"}},
        {{"DIM a$(n)"}, {"line 1: malformed dim statement"}},
        {{"Wait 2"}, {"line 1: malformed wait statement"}},
        // Order of the window's set-up.
        {{"Open \"x\" for window as #w", "textbox  #w.t, 1, 2, 3, 4"},
         {"line 2: control #w.t added after its window was opened"}},
        {{"Open \"x\" for window as #w", "Menu #w, \"F\""}, {"line 2: menu added after its window was opened"}},
        {{"textbox  #w.t, 1, 2, 3, 4", "texteditor  #w.t, 1, 2, 3, 4"}, {"line 2: control #w.t declared twice"}},
        {{"#w \"font Arial\""}, {"line 1: command to #w before its window was opened"}},
    };
    for (const auto& c : cases) {
        std::string program;
        for (const auto line : c.lines) program.append(line).append("\r\n");
        EXPECT_EQ(checkLibertyBasic(program), c.problems) << program;
    }
}

}  // namespace
}  // namespace zrn::test
