// Saving a window of a hand-written program opened in place: only what the
// user changed changes, byte for byte.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "TestData.h"
#include "designfile/FileIo.h"
#include "inplace/InPlaceSave.h"
#include "inplace/ProgramInPlace.h"
#include "model/Colors.h"
#include "programimport/ProgramImport.h"
#include "text/Cp1252.h"

namespace zrn {
namespace {

using K = ControlKind;

struct InPlaceCase {
    const char* name;
    std::string program;
    std::function<void(Design&)> edit;
    std::string expected;
    std::vector<std::string> notes;
};

void PrintTo(const InPlaceCase& c, std::ostream* out) { *out << c.name; }

PlacedControl& control(Design& design, ControlKind kind, int index) { return *design.findControl(kind, index); }

void movePixels(PlacedControl& c, int right, int down) {
    c.left += static_cast<float>(right * 15);
    c.top += static_cast<float>(down * 15);
}

PlacedControl newButton(int index, int left, int top, std::string text) {
    return test::control(K::Button, index, static_cast<float>(left * 15), static_cast<float>(top * 15), 80 * 15,
                         25 * 15, std::move(text));
}

const std::string kHead = "nomainwin\r\nWindowWidth = 300 : WindowHeight = 200\r\n";
const std::string kTail =
    "open \"Demo\" for window as #w\r\n#w \"trapclose [quit]\"\r\nwait\r\n\r\n[quit]\r\nclose #w : end\r\n";

std::vector<InPlaceCase> cases() {
    return {
        {"MovedControlChangesOnlyItsNumbers",
         kHead + "  button #w.ok, \"OK\", [ok], UL, 10, 20, 80, 25\r\n" + kTail,
         [](Design& d) { movePixels(control(d, K::Button, 1), 5, 0); },
         kHead + "  button #w.ok, \"OK\", [ok], UL, 15, 20, 80, 25\r\n" + kTail,
         {}},
        {"ExpressionStaysUnlessItsCoordinateChanges",
         kHead + "gap = 10\r\nbutton #w.ok, \"OK\", [ok], UL, gap*2, gap + 10, 80, 25\r\n" + kTail,
         [](Design& d) { movePixels(control(d, K::Button, 1), 0, 3); },
         kHead + "gap = 10\r\nbutton #w.ok, \"OK\", [ok], UL, gap*2, 23, 80, 25\r\n" + kTail,
         {"#w.ok's y was gap + 10: it is now 23"}},
        {"ResizedControl",
         kHead + "textbox #w.name, 10, 10, 200, 24\r\n" + kTail,
         [](Design& d) { control(d, K::TextBox, 1).width += 15 * 20; },
         kHead + "textbox #w.name, 10, 10, 220, 24\r\n" + kTail,
         {}},
        {"NaturalSizeIsWrittenWhenChanged",
         kHead + "button #w.ok, \"OK\", [ok], UL, 10, 20\r\n" + kTail,
         [](Design& d) { control(d, K::Button, 1).width = 100 * 15; },
         kHead + "button #w.ok, \"OK\", [ok], UL, 10, 20, 100, 25\r\n" + kTail,
         {}},
        {"CornerCountsFromItsEdge",
         kHead + "button #w.ok, \"OK\", [ok], LR, 10, 20, 80, 25\r\n" + kTail,
         [](Design& d) { movePixels(control(d, K::Button, 1), 4, 2); },
         kHead + "button #w.ok, \"OK\", [ok], LR, 6, 18, 80, 25\r\n" + kTail,
         {}},
        {"RenamedControlTakesItsCodeAlong",
         kHead + "button #w.ok, \"OK\", [ok.click], UL, 10, 20, 80, 25\r\n" +
             "listbox #w.ok2, ok2$(, [ok2], 10, 50, 80, 90\r\nstatictext #w.t, \"Press [ok.click]\", 10, 150, 90, "
             "20\r\n" +
             kTail +
             "[ok.click] ' ok pressed\r\n    ok = 1 : print #w.OK, \"ok\"\r\n    #w.ok \"!disable\" : #v.ok \"x\"\r\n"
             "    h$ = \"#w.ok\" : goto [OK.Click]\r\n[ok2]\r\n    ok2$(1) = \"ok2\" : ok2$ = \"\" : wait\r\n",
         [](Design& d) {
             control(d, K::Button, 1).name = "accept";
             control(d, K::ListBox, 1).name = "names";
         },
         kHead + "button #w.accept, \"OK\", [accept.click], UL, 10, 20, 80, 25\r\n" +
             "listbox #w.names, names$(, [names], 10, 50, 80, 90\r\nstatictext #w.t, \"Press [ok.click]\", 10, 150, "
             "90, 20\r\n" +
             kTail +
             "[accept.click] ' ok pressed\r\n    ok = 1 : print #w.accept, \"ok\"\r\n"
             "    #w.accept \"!disable\" : #v.ok \"x\"\r\n"
             "    h$ = \"#w.accept\" : goto [accept.Click]\r\n[names]\r\n    names$(1) = \"ok2\" : ok2$ = \"\" : "
             "wait\r\n",
         {"#w.ok is renamed accept, with its branch labels and the code that names it",
          "#w.ok2 is renamed names, with its branch labels and the code that names it"}},
        {"RenamedControlsSwapTheirNames",
         kHead +
             "button #w.yes, \"Yes\", [yes], UL, 10, 20, 80, 25\r\nbutton #w.no, \"No\", [no], UL, 100, 20, 80, "
             "25\r\n" +
             kTail + "[yes] #w.no \"!disable\" : wait\r\n[no] #w.yes \"!disable\" : wait\r\n",
         [](Design& d) {
             control(d, K::Button, 1).name = "no";
             control(d, K::Button, 2).name = "yes";
         },
         kHead +
             "button #w.no, \"Yes\", [no], UL, 10, 20, 80, 25\r\nbutton #w.yes, \"No\", [yes], UL, 100, 20, 80, "
             "25\r\n" +
             kTail + "[no] #w.yes \"!disable\" : wait\r\n[yes] #w.no \"!disable\" : wait\r\n",
         {"#w.yes is renamed no, with its branch labels and the code that names it",
          "#w.no is renamed yes, with its branch labels and the code that names it"}},
        {"RenamedControlsLabelFollowsInTheMenuRewritten",
         kHead + "menu #w, \"&File\", \"&Go\", [go.click]\r\nbutton #w.go, \"Go\", [go.click], UL, 10, 20, 80, 25\r\n" +
             kTail + "[go.click] wait\r\n",
         [](Design& d) {
             control(d, K::Button, 1).name = "run";
             d.menu(0, 2) = "E&xit";
         },
         kHead + "menu #w, \"&File\", \"&Go\", [run.click], \"E&xit\", [Exitclick]\r\n" +
             "button #w.run, \"Go\", [run.click], UL, 10, 20, 80, 25\r\n" + kTail +
             "[run.click] wait\r\n\r\n[Exitclick]\r\n'Place your code here\r\nWait\r\n",
         {"#w.go is renamed run, with its branch labels and the code that names it"}},
        {"MenuTextsThatNameTheRenamedControlStay",
         kHead + "menu #w, \"&File\", \"&Go #w.go\", [go.click], &Stop [go.click], [stop]\r\n" +
             "button #w.go, \"Go\", [go.click], UL, 10, 20, 80, 25\r\n" + kTail + "[go.click] wait\r\n[stop] wait\r\n",
         [](Design& d) { control(d, K::Button, 1).name = "run"; },
         kHead + "menu #w, \"&File\", \"&Go #w.go\", [run.click], &Stop [go.click], [stop]\r\n" +
             "button #w.run, \"Go\", [run.click], UL, 10, 20, 80, 25\r\n" + kTail +
             "[run.click] wait\r\n[stop] wait\r\n",
         {"#w.go is renamed run, with its branch labels and the code that names it"}},
        {"MenuTextsStayInTheMenuRewritten",
         kHead + "menu #w, \"&File\", \"&Go [go.click]\", [go.click]\r\n" +
             "button #w.go, \"Go\", [go.click], UL, 10, 20, 80, 25\r\n" + kTail + "[go.click] wait\r\n",
         [](Design& d) {
             control(d, K::Button, 1).name = "run";
             d.menu(0, 2) = "E&xit";
         },
         kHead + "menu #w, \"&File\", \"&Go [go.click]\", [run.click], \"E&xit\", [Exitclick]\r\n" +
             "button #w.run, \"Go\", [run.click], UL, 10, 20, 80, 25\r\n" + kTail +
             "[run.click] wait\r\n\r\n[Exitclick]\r\n'Place your code here\r\nWait\r\n",
         {"#w.go is renamed run, with its branch labels and the code that names it"}},
        {"CaptionLiteralReplaced",
         kHead + "statictext #w.t, \"Name:\", 10, 10, 60, 20 ' the label\r\n" + kTail,
         [](Design& d) { control(d, K::StaticText, 1).text = "Say \"hi\""; },
         kHead + "statictext #w.t, \"Say \" + chr$(34) + \"hi\" + chr$(34), 10, 10, 60, 20 ' the label\r\n" + kTail,
         {}},
        {"CaptionExpressionKeptWhenNotTyped",
         kHead + "button #w.ok, label$, [ok], UL, 10, 20, 80, 25\r\n" + kTail,
         [](Design& d) { movePixels(control(d, K::Button, 1), 1, 0); },
         kHead + "button #w.ok, label$, [ok], UL, 11, 20, 80, 25\r\n" + kTail,
         {}},
        {"DeletedControlTakesItsContinuationLines",
         kHead +
             "button #w.ok, \"OK\", _\r\n    [ok], UL, 10, 20, 80, 25\r\nbutton #w.no, \"No\", [no], UL, 100, 20, 80, "
             "25\r\n" +
             kTail + "[ok]\r\n    notice \"ok\" : wait\r\n",
         [](Design& d) { std::erase_if(d.controls, [](const PlacedControl& c) { return c.index == 1; }); },
         kHead + "button #w.no, \"No\", [no], UL, 100, 20, 80, 25\r\n" + kTail + "[ok]\r\n    notice \"ok\" : wait\r\n",
         {"#w.ok is deleted: its handler code stays in the program"}},
        {"DeletedControlSharingALine",
         kHead + "textbox #w.a, 1, 1, 50, 20 : textbox #w.b, 1, 30, 50, 20\r\n" + kTail,
         [](Design& d) { std::erase_if(d.controls, [](const PlacedControl& c) { return c.index == 1; }); },
         kHead + "textbox #w.b, 1, 30, 50, 20\r\n" + kTail,
         {"#w.a is deleted: its handler code stays in the program"}},
        {"NewControlInTheProgramsStyle",
         kHead + "    button #w.button1, \"One\", [one], UL, 10, 20, 80, 25\r\n" + kTail,
         [](Design& d) { d.controls.push_back(newButton(2, 10, 60, "Two")); },
         kHead + "    button #w.button1, \"One\", [one], UL, 10, 20, 80, 25\r\n" +
             "    button #w.button2, \"Two\", [button2.click], UL, 10, 60, 80, 25\r\n" + kTail +
             "\r\n[button2.click]\r\n'Place your code here\r\nWait\r\n",
         {}},
        {"NewControlNameIsUnique",
         kHead + "button #w.button2, \"One\", [button3.click], UL, 10, 20, 80, 25\r\n" + kTail,
         [](Design& d) { d.controls.push_back(newButton(2, 10, 60, "Two")); },
         kHead + "button #w.button2, \"One\", [button3.click], UL, 10, 20, 80, 25\r\n" +
             "button #w.button4, \"Two\", [button4.click], UL, 10, 60, 80, 25\r\n" + kTail +
             "\r\n[button4.click]\r\n'Place your code here\r\nWait\r\n",
         {}},
        {"NewControlInAWindowWithoutControlsGoesBeforeTheOpen",
         "WindowWidth = 300\nWindowHeight = 200\n  open \"x\" for dialog as #d\n  wait",
         [](Design& d) { d.controls.push_back(newButton(1, 5, 5, "Go")); },
         "WindowWidth = 300\nWindowHeight = 200\n  button #d.button1, \"Go\", [button1.click], UL, 5, 5, 80, 25\n"
         "  open \"x\" for dialog as #d\n  wait\n\n[button1.click]\n'Place your code here\nWait\n",
         {}},
        {"NewControlTakingADeletedOnesNumberIsNew",
         kHead +
             "button #w.ok, \"OK\", [ok], UL, 10, 20, 80, 25\r\nbutton #w.no, \"No\", [no], UL, 100, 20, 80, 25\r\n" +
             kTail,
         [](Design& d) {
             d.controls.erase(d.controls.begin());
             d.controls.push_back(newButton(1, 10, 60, "New"));
         },
         kHead + "button #w.no, \"No\", [no], UL, 100, 20, 80, 25\r\n" +
             "button #w.button1, \"New\", [button1.click], UL, 10, 60, 80, 25\r\n" + kTail +
             "\r\n[button1.click]\r\n'Place your code here\r\nWait\r\n",
         {"#w.ok is deleted: its handler code stays in the program"}},
        {"NewControlBeforeAnOpenOnTheSameLine",
         "textbox #w.t, 1, 1, 50, 20 : open \"x\" for window as #w : wait\n",
         [](Design& d) { d.controls.push_back(newButton(1, 5, 40, "B")); },
         "textbox #w.t, 1, 1, 50, 20 : button #w.button1, \"B\", [button1.click], UL, 5, 40, 80, 25 : open \"x\" for "
         "window as #w : wait\n\n[button1.click]\n'Place your code here\nWait\n",
         {}},
        {"AddThenDeleteLeavesTheBytes",
         kHead + "button #w.ok, \"OK\", [ok], UL, 10, 20, 80, 25\r\n" + kTail,
         [](Design& d) {
             d.controls.push_back(newButton(2, 10, 60, "Two"));
             d.controls.pop_back();
         },
         kHead + "button #w.ok, \"OK\", [ok], UL, 10, 20, 80, 25\r\n" + kTail,
         {}},
        {"WindowSizeAndCaption",
         kHead + kTail,
         [](Design& d) {
             d.width += 20 * 15;
             d.caption = "Démo";
         },
         "nomainwin\r\nWindowWidth = 320 : WindowHeight = 200\r\nopen \"Démo\" for window as #w\r\n"
         "#w \"trapclose [quit]\"\r\nwait\r\n\r\n[quit]\r\nclose #w : end\r\n",
         {}},
        {"WindowSizeWithoutAssignmentGetsALine",
         "nomainwin\n    open \"x\" for window as #w\n    wait\n",
         [](Design& d) { d.height = 250 * 15; },
         "nomainwin\n    WindowHeight = 250\n    open \"x\" for window as #w\n    wait\n",
         {}},
        {"MenuItemsKeepTheirBranchesAndNewOnesGetStubs",
         kHead +
             "  menu #w, \"&File\", \"&Open\", [open], |, \"E&xit\", [quit] ' the file menu\r\n"
             "  menu #w, \"&Help\", \"About\", [about]\r\n" +
             kTail,
         [](Design& d) {
             d.menu(0, 2) = "&Save";
             d.menu(0, 3) = kSeparatorItem;
             d.menu(0, 4) = "E&xit";
             d.menu(1, 0).clear();
             d.menu(1, 1).clear();
         },
         kHead +
             "  menu #w, \"&File\", \"&Open\", [open], \"&Save\", [Saveclick], |, \"E&xit\", [quit] ' the file "
             "menu\r\n" +
             kTail + "\r\n[Saveclick]\r\n'Place your code here\r\nWait\r\n",
         {}},
        {"MenuBarWrittenBeforeTheOpenWhenThereWasNone",
         kHead + kTail,
         [](Design& d) {
             d.menu(0, 0) = "&File";
             d.menu(0, 1) = "E&xit";
         },
         kHead + "menu #w, \"&File\", \"E&xit\", [Exitclick]\r\n" + kTail +
             "\r\n[Exitclick]\r\n'Place your code here\r\nWait\r\n",
         {}},
        {"PopupMenuRewrittenWhereItStands",
         kHead + "open \"Demo\" for window as #w\r\n#w \"when rightButtonUp [pop]\"\r\nwait\r\n[pop]\r\n"
                 "    popupmenu \"Cut\", [cut], \"Paste\", [paste]\r\n    wait\r\n",
         [](Design& d) {
             d.popupMenuTable[0] = "Paste";
             d.popupMenuTable[1] = "Cut";
         },
         kHead + "open \"Demo\" for window as #w\r\n#w \"when rightButtonUp [pop]\"\r\nwait\r\n[pop]\r\n"
                 "    popupmenu \"Paste\", [paste], \"Cut\", [cut]\r\n    wait\r\n",
         {}},
        {"ColoursWhereTheyAreSetOrBeforeTheOpen",
         "BackgroundColor$ = \"buttonface\" ' the face\r\nopen \"x\" for window as #w\r\nwait\r\n",
         [](Design& d) {
             d.backColor = colorNameToValue("Cyan");
             d.textboxColor = colorNameToValue("Yellow");
         },
         "BackgroundColor$ = \"Cyan\" ' the face\r\nTextboxColor$ = \"Yellow\"\r\nopen \"x\" for window as "
         "#w\r\nwait\r\n",
         {}},
        {"FontCommandInForceRewritten",
         kHead + "open \"Demo\" for window as #w\r\n#w \"font ms_sans_serif 8\"\r\n#w \"font arial 10\" ' the "
                 "one\r\nwait\r\n",
         [](Design& d) { d.fontName = "Courier_New 10 italic bold"; },
         kHead + "open \"Demo\" for window as #w\r\n#w \"font ms_sans_serif 8\"\r\n#w \"font Courier_New 10 italic "
                 "bold\" ' the one\r\nwait\r\n",
         {}},
        {"FontPrintedCommandRewritten",
         kHead + "open \"Demo\" for window as #w\r\nprint #w, \"font arial 10\"\r\nwait\r\n",
         [](Design& d) { d.fontName = "Times_New_Roman 12"; },
         kHead + "open \"Demo\" for window as #w\r\nprint #w, \"font Times_New_Roman 12\"\r\nwait\r\n",
         {}},
        {"FontAddedAfterTheOpenLine",
         kHead + "  open \"Demo\" for window as #w ' main\n  #w \"trapclose [quit]\"\n  wait\n",
         [](Design& d) { d.fontName = "Courier_New 10 italic bold"; },
         kHead + "  open \"Demo\" for window as #w ' main\n  #w \"font Courier_New 10 italic bold\"\n  #w \"trapclose "
                 "[quit]\"\n  wait\n",
         {}},
        {"FontAddedAfterTheOpenOnItsLine",
         kHead + "open \"Demo\" for window as #w : print #w, \"trapclose [quit]\" : wait",
         [](Design& d) { d.fontName = "Arial 9"; },
         kHead + "open \"Demo\" for window as #w : print #w, \"font Arial 9\" : print #w, \"trapclose [quit]\" : wait",
         {}},
        {"FontAddedAfterTheLastLine",
         kHead + "open \"Demo\" for window as #w",
         [](Design& d) { d.fontName = "Arial 9"; },
         kHead + "open \"Demo\" for window as #w\r\n#w \"font Arial 9\"",
         {}},
        {"PopupMenuAddedAsTheDesignerWritesIt",
         kHead + "open \"Demo\" for window as #w\r\nprint #w, \"trapclose [quit]\"\r\nwait\r\n[popupMenu] wait\r\n",
         [](Design& d) {
             d.popupMenuTable[0] = "Cut";
             d.popupMenuTable[1] = "Paste";
         },
         kHead + "open \"Demo\" for window as #w\r\nprint #w, \"when rightButtonUp [popupMenu2]\"\r\n" +
             "print #w, \"trapclose [quit]\"\r\nwait\r\n[popupMenu] wait\r\n\r\n[popupMenu2]\r\n" +
             "popupmenu \"Cut\", [Cutclick], \"Paste\", [Pasteclick]\r\nWait\r\n\r\n" +
             "[Cutclick]\r\n'Place your code here\r\nWait\r\n\r\n[Pasteclick]\r\n'Place your code here\r\nWait\r\n",
         {}},
        {"PopupMenuRemovedTakesItsStatement",
         kHead + "open \"Demo\" for window as #w\r\n#w \"when rightButtonUp [pop]\"\r\nwait\r\n[pop]\r\n  popupmenu "
                 "\"Cut\", [cut]\r\n  wait\r\n",
         [](Design& d) { d.popupMenuTable[0].clear(); },
         kHead + "open \"Demo\" for window as #w\r\n#w \"when rightButtonUp [pop]\"\r\nwait\r\n[pop]\r\n  wait\r\n",
         {}},
        {"WindowType",
         kHead + kTail,
         [](Design& d) { d.winType = "dialog"; },
         kHead +
             "open \"Demo\" for dialog as #w\r\n#w \"trapclose [quit]\"\r\nwait\r\n\r\n[quit]\r\nclose #w : end\r\n",
         {}},
    };
}

class InPlaceSaveCases : public testing::TestWithParam<InPlaceCase> {};

TEST_P(InPlaceSaveCases, SavesExactly) {
    const InPlaceCase& c = GetParam();
    const InPlaceImport opened = importProgramInPlace(c.program, 0, Design{});
    ASSERT_TRUE(opened.import.imported) << opened.import.error;
    Design now = opened.import.design;
    c.edit(now);
    const InPlaceSave saved = saveInPlace(c.program, opened.places, opened.import.design, now);
    ASSERT_EQ(saved.error, "");
    EXPECT_EQ(saved.program, c.expected);
    EXPECT_EQ(saved.notes, c.notes);
    // What was saved opens as what was edited.
    const ProgramImport again = importProgram(saved.program, size_t{0}, Design{});
    ASSERT_TRUE(again.imported);
    EXPECT_EQ(again.design.controls.size(), now.controls.size());
    EXPECT_EQ(again.design.menuTable, now.menuTable);
    EXPECT_EQ(again.design.popupMenuTable, now.popupMenuTable);
}

INSTANTIATE_TEST_SUITE_P(InPlaceSave, InPlaceSaveCases, testing::ValuesIn(cases()),
                         [](const testing::TestParamInfo<InPlaceCase>& info) { return info.param.name; });

TEST(InPlaceSave, ChangesItCannotWriteAreRefused) {
    const auto refusal = [](const std::string& program, const std::function<void(Design&)>& edit) {
        const InPlaceImport opened = importProgramInPlace(program, 0, Design{});
        Design now = opened.import.design;
        edit(now);
        const InPlaceSave saved = saveInPlace(program, opened.places, opened.import.design, now);
        EXPECT_EQ(saved.program, "");
        return saved.error;
    };
    // The right button already does something else.
    EXPECT_EQ(refusal(kHead + "open \"Demo\" for graphics as #w\r\n#w \"when rightButtonUp [erase]\"\r\nwait\r\n",
                      [](Design& d) { d.popupMenuTable[0] = "Cut"; }),
              "the program already sends the window's right button elsewhere: add the popup menu in the program's "
              "text");
    // Another popupmenu statement the right button might show instead.
    EXPECT_EQ(refusal(kHead + "open \"Demo\" for window as #w\r\n#w \"when rightButtonUp [pop]\"\r\nwait\r\n" +
                          "[pop] popupmenu \"Cut\", [cut] : wait\r\n[pop] popupmenu \"Copy\", [copy] : wait\r\n",
                      [](Design& d) { d.popupMenuTable[0].clear(); }),
              "the popup menu cannot be taken away: the program holds another popupmenu statement, which the right "
              "button might show instead");
    // Two controls' code would run together under one name.
    EXPECT_EQ(refusal(kHead + "button #w.ok, \"OK\", [ok], UL, 10, 20, 80, 25\r\n" + kTail + "[cancel] wait\r\n",
                      [](Design& d) { control(d, K::Button, 1).name = "cancel"; }),
              "no control can be renamed cancel: the program already uses that name");
    // A font the program works out as it runs.
    EXPECT_EQ(refusal(kHead + "open \"Demo\" for window as #w\r\n#w \"font \"; face$\r\nwait\r\n",
                      [](Design& d) { d.fontName = "Arial 9"; }),
              "the window's font is set by a command the designer cannot rewrite (see the import report): change it "
              "in the program's text");
    // Two statements define one handle: the program's commands to it may
    // reach either control.
    const std::string twice = kHead + "graphicbox #w.g, 10, 10, 90, 40\r\ngraphicbox #w.g, 100, 10, 90, 40\r\n" +
                              kTail + "[paint] #w.g \"fill yellow\" : wait\r\n";
    EXPECT_EQ(refusal(twice, [](Design& d) { d.controls.pop_back(); }),
              "#w.g cannot be deleted: another control of the window has the same handle, and the program's "
              "commands to either might reach the other");
    EXPECT_EQ(refusal(twice, [](Design& d) { d.controls[0].name = "h"; }),
              "#w.g cannot be renamed: another control of the window has the same handle, and the program's "
              "commands to either might reach the other");
    // A new control's handle would hold two dots.
    EXPECT_EQ(refusal(kHead + "open \"Demo\" for window as #w.x\r\nwait\r\n",
                      [](Design& d) { d.controls.push_back(newButton(1, 10, 10, "Go")); }),
              "no control can be added to the window #w.x: its handle holds a \".\"");
    // An item the import left out would be lost by rewriting the menu.
    EXPECT_EQ(refusal(kHead + "menu #w, \"&File\", \"Open \" + name$, [item], \"E&xit\", [quit]\r\n" + kTail,
                      [](Design& d) { d.menu(0, 1) = "Quit"; }),
              "the menus hold what the designer cannot write back (see the import report): change them in the "
              "program's text");
}

// The bytes on disk, Windows-1252, through two saves in one session.
TEST(ProgramInPlace, KeepsTheBytesOfTheCodePageAcrossSaves) {
    const std::string bytes =
        "' caf\xE9 \x81\r\nbutton #w.ok, \"D\xE9j\xE0\", [ok], UL, 10, 20, 80, 25\r\n"
        "open \"x\" for window as #w\r\nwait";
    std::string error;
    auto program = ProgramInPlace::open(bytes, 0, Design{}, error);
    ASSERT_TRUE(program) << error;
    EXPECT_EQ(program->handle(), "#w");
    EXPECT_EQ(program->save(program->design()).bytes, bytes);

    Design now = program->design();
    movePixels(now.controls[0], 1, 0);
    ProgramInPlace::Saving saving = program->save(now);
    const std::string moved =
        "' caf\xE9 \x81\r\nbutton #w.ok, \"D\xE9j\xE0\", [ok], UL, 11, 20, 80, 25\r\n"
        "open \"x\" for window as #w\r\nwait";
    EXPECT_EQ(saving.bytes, moved);
    program->saved(saving.bytes, now);

    now.controls.push_back(newButton(2, 5, 60, "N\xC3\xA9"));
    saving = program->save(now);
    ASSERT_EQ(saving.error, "");
    EXPECT_EQ(saving.bytes,
              "' caf\xE9 \x81\r\nbutton #w.ok, \"D\xE9j\xE0\", [ok], UL, 11, 20, 80, 25\r\n"
              "button #w.button2, \"N\xE9\", [button2.click], UL, 5, 60, 80, 25\r\n"
              "open \"x\" for window as #w\r\nwait\r\n\r\n[button2.click]\r\n'Place your code here\r\n"
              "Wait\r\n");
    program->saved(saving.bytes, now);
    now.controls.erase(now.controls.begin());
    saving = program->save(now);
    EXPECT_EQ(saving.notes, std::vector<std::string>{"#w.ok is deleted: its handler code stays in the program"});
}

TEST(ProgramInPlace, AProgramWithoutAWindowIsRefused) {
    std::string error;
    EXPECT_FALSE(ProgramInPlace::open("print 1\r\nend\r\n", 0, Design{}, error));
    EXPECT_EQ(error, "not a Liberty BASIC GUI program: it opens no window that can hold controls");
}

// Every window of every program of the importer's fixtures.
struct FixtureWindow {
    std::string name;
    std::string program;
    size_t window;
};

std::vector<FixtureWindow> fixtureWindows() {
    std::vector<FixtureWindow> windows;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(ZRN_TEST_DATA) / "import")) {
        if (entry.path().extension() != ".bas") continue;
        const FileReadResult read = readFileBytes(entry.path().string());
        EXPECT_TRUE(read.ok) << entry.path();
        const std::string program = cp1252ToUtf8(read.bytes);
        for (size_t w = 0; w < programWindows(program).size(); ++w)
            windows.push_back({entry.path().filename().string() + " window " + std::to_string(w + 1), program, w});
    }
    return windows;
}

TEST(InPlaceSave, FixturesKeepTheirBytes) {
    const auto windows = fixtureWindows();
    EXPECT_GE(windows.size(), 5u);
    for (const FixtureWindow& fixture : windows) {
        SCOPED_TRACE(fixture.name);
        const InPlaceImport opened = importProgramInPlace(fixture.program, fixture.window, Design{});
        ASSERT_TRUE(opened.import.imported);
        const Design& atOpen = opened.import.design;

        // Open and save without an edit.
        InPlaceSave saved = saveInPlace(fixture.program, opened.places, atOpen, atOpen);
        EXPECT_EQ(saved.program, fixture.program);
        EXPECT_TRUE(saved.edits.empty());

        // Add a control and delete it again.
        Design now = atOpen;
        now.controls.push_back(newButton(*now.lowestFreeIndex(K::Button), 1, 1, "New"));
        now.controls.pop_back();
        EXPECT_EQ(saveInPlace(fixture.program, opened.places, atOpen, now).program, fixture.program);

        // Select all and move right by one pixel: only each control's x.
        now = atOpen;
        for (PlacedControl& c : now.controls) movePixels(c, 1, 0);
        saved = saveInPlace(fixture.program, opened.places, atOpen, now);
        ASSERT_EQ(saved.error, "");
        EXPECT_EQ(saved.edits.size(), now.controls.size());
        for (const TextEdit& edit : saved.edits) {
            const bool isX =
                std::any_of(opened.places.controls.begin(), opened.places.controls.end(),
                            [&](const ControlPlace& p) { return p.geometry[0] && p.geometry[0]->range == edit.range; });
            EXPECT_TRUE(isX) << "edit at " << edit.range.begin << ": " << edit.text;
        }
        const InPlaceImport moved = importProgramInPlace(saved.program, fixture.window, Design{});
        EXPECT_EQ(moved.import.design, now);
    }
}

}  // namespace
}  // namespace zrn
