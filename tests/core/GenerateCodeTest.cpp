#include <gtest/gtest.h>

#include "GenerateChecked.h"
#include "LbChecker.h"
#include "TestData.h"
#include "codegen/BasicString.h"
#include "codegen/GeneralDate.h"
#include "codegen/GenerateCode.h"
#include "designfile/SaveDesignFiles.h"

namespace zrn {
namespace {

using test::crlfLines;
using test::fixture;

TEST(generateCode, StartUpDesign) {
    const auto output = test::generateChecked(Design{});
    EXPECT_EQ(fileBytesFor(output.program), fixture("startup.bas"));
    EXPECT_EQ(fileBytesFor(output.designText), fixture("startup.zrn"));
}

TEST(generateCode, FullerDesign) {
    const auto output = test::generateChecked(test::fullerDesign());
    EXPECT_EQ(fileBytesFor(output.program), fixture("fuller.bas"));
    EXPECT_EQ(fileBytesFor(output.designText), fixture("fuller.zrn"));
}

TEST(generateCode, NeverChangesTheDesign) {
    const Design design = test::fullerDesign();
    Design copy = design;
    test::generateChecked(copy);
    EXPECT_EQ(copy, design);
}

TEST(generateCode, WindowTextsAreWrittenAsHeld) {
    Design design;
    design.caption = "Say [hi]: 'now'";
    design.backColor = 0x404040;
    design.winType = "dialog_modal";
    design.fontName = "Courier New";
    const std::string code = test::generateChecked(design).program;
    EXPECT_NE(code.find("\r\nOpen \"Say [hi]: 'now'\" for dialog_modal as #main\r\n"), std::string::npos);
    EXPECT_NE(code.find("\r\n'BackgroundColor$ = \"\"\r\n"), std::string::npos);
    EXPECT_NE(code.find("\r\n#main \"font Courier New\"\r\n"), std::string::npos);
}

TEST(generateCode, OnlyLibertyBasicWindowTypesReachTheProgram) {
    const struct {
        const char* stored;
        const char* opened;
    } cases[] = {
        {"dialog_modal", "dialog_modal"},
        {"Graphics_FS", "Graphics_FS"},  // the language ignores case
        {"1", "window"},                 // an unknown line read as the caption line
        {"", "window"},
        {"window as #main : run \"x.exe\" '", "window"},
        {"window_nf2", "window"},
    };
    for (const auto& c : cases) {
        Design design;
        design.winType = c.stored;
        const auto output = test::generateChecked(design);
        EXPECT_NE(output.program.find(std::string("\r\nOpen \"Untitled\" for ") + c.opened + " as #main\r\n"),
                  std::string::npos)
            << c.stored;
        EXPECT_NE(output.designText.find(std::string("/") + c.stored + "/"), std::string::npos);  // kept as held
    }
}

TEST(BasicString, QuotesBecomeChr34) {
    const struct {
        const char* text;
        const char* expression;
    } cases[] = {
        {"plain: 'text' [x]", "\"plain: 'text' [x]\""},
        {"", "\"\""},
        {"Cancel \"now\"", "\"Cancel \" + chr$(34) + \"now\" + chr$(34)"},
        {"\"", "chr$(34)"},
        {"\"\"", "chr$(34) + chr$(34)"},
        {"\"start", "chr$(34) + \"start\""},
        {"end\"", "\"end\" + chr$(34)"},
        {"a\"\"b", "\"a\" + chr$(34) + chr$(34) + \"b\""},
        {"x\", [b], UL, 1, 1 : run \"prog.exe\" '",
         "\"x\" + chr$(34) + \", [b], UL, 1, 1 : run \" + chr$(34) + \"prog.exe\" + chr$(34) + "
         "\" '\""},
    };
    for (const auto& c : cases) EXPECT_EQ(basicString(c.text), c.expression) << c.text;
}

// Every literal that holds a text from the design is written the same way,
// while the design file keeps the text as held.
TEST(generateCode, EveryDesignTextWithAQuoteIsAnExpression) {
    const std::string quoted = "A\"B";
    const std::string expression = "\"A\" + chr$(34) + \"B\"";
    using K = ControlKind;
    const auto withControl = [&](ControlKind kind) {
        Design design;
        design.controls.push_back(test::control(kind, 1, 0, 0, 150, 150, quoted));
        return design;
    };
    Design caption, font, bitmap, menuTitle, menuItem, popupItem;
    caption.caption = quoted;
    font.fontName = quoted;
    bitmap = withControl(K::BmpButton);
    bitmap.bmpButtonPictures[1] = quoted;
    menuTitle.menu(0, 0) = quoted;
    menuItem.menu(0, 0) = "F";
    menuItem.menu(0, 1) = quoted;
    popupItem.popupMenuTable[0] = quoted;
    const struct {
        Design design;
        std::string line;
        std::string designText;
    } cases[] = {
        {caption, "Open " + expression + " for window as #main", "\r\nA\"B/window/"},
        {font, "#main \"font A\" + chr$(34) + \"B\"", "/window/A\"B/"},
        {withControl(K::StaticText), "statictext  #main.statictext1, " + expression + ", 0, 0, 10, 10", "/A\"B/\r\n"},
        {withControl(K::GroupBox), "groupbox  #main.groupbox1, " + expression + ", 0, 0, 10, 10", "/A\"B/\r\n"},
        {withControl(K::Button), "button  #main.button1, " + expression + ", [button1.click], UL, 0, 0, 10, 10",
         "/A\"B/\r\n"},
        {withControl(K::CheckBox),
         "checkbox  #main.checkbox1, " + expression + ", [checkbox1.click], [checkbox1.reset], 0, 0, 10, 10",
         "/A\"B/\r\n"},
        {withControl(K::RadioButton),
         "radiobutton  #main.radiobutton1, " + expression + ", [radiobutton1.click], [loop], 0, 0, 10, 10",
         "/A\"B/\r\n"},
        {bitmap, "bmpbutton  #main.bmpbutton1, " + expression + ", [bmpbutton1.click], UL, 0, 0", "/A\"B/\r\n"},
        {menuTitle, "Menu #main, " + expression, "Menu/A\"B/\r\n"},
        {menuItem, "Menu #main, \"F\", " + expression + ", [ABclick]", "Menu/F/A\"B/\r\n"},
        {popupItem, "popupMenu " + expression + ", [ABclick]", "popupMenu/A\"B/\r\n"},
    };
    for (const auto& c : cases) {
        const auto output = test::generateChecked(c.design);
        EXPECT_NE(output.program.find("\r\n" + c.line + "\r\n"), std::string::npos) << c.line;
        EXPECT_NE(output.designText.find(c.designText), std::string::npos) << c.designText;
    }
}

TEST(generateCode, MenuBarHeightCountsTheStrip) {
    Design design;
    design.menu(0, 0) = "File";
    design.height = 4595;
    EXPECT_NE(test::generateChecked(design).program.find("\r\nWindowWidth = 490 : WindowHeight = 306\r\n"),
              std::string::npos);
}

TEST(generateCode, PopupMenuAloneTrapsTheRightButton) {
    Design design;
    design.popupMenuTable[0] = "Cut";
    const std::string code = test::generateChecked(design).program;
    EXPECT_NE(code.find(crlfLines({"#main \"trapclose [quit]\"", "#main \"when rightButtonUp [popupMenu]\"",
                                   "#main \"font MS Sans Serif\""})),
              std::string::npos);
    EXPECT_NE(code.find(crlfLines({"[popupMenu]", "popupMenu \"Cut\", [Cutclick]", "Wait", "", ""})),
              std::string::npos);
}

// Applied, the six colour lines are statements; a colour without a name
// (read from a file) stays a comment. Nothing else changes.
TEST(generateCode, AppliedColoursAreStatements) {
    Design design;
    design.backColor = 0x00FFFF;
    design.textboxColor = 0x123456;
    const std::string comments = generateCode(design, "D").program;
    const std::string statements = generateCode(design, "D", ColourLines::Statements).program;
    EXPECT_NE(
        statements.find(crlfLines({"ForegroundColor$ = \"Black\"", "BackgroundColor$ = \"Yellow\"",
                                   "TexteditorColor$ = \"White\"", "'TextboxColor$ = \"\"",
                                   "ComboboxColor$ = \"White\"", "ListboxColor$ = \"White\"", "", "[WindowSetup]"})),
        std::string::npos)
        << statements;
    std::string uncommented = comments;
    for (const char* name : {"Foreground", "Background", "Texteditor", "Combobox", "Listbox"}) {
        const std::string line = std::string("\r\n'") + name + "Color$";
        uncommented.erase(uncommented.find(line) + 2, 1);
    }
    EXPECT_EQ(statements, uncommented);
    for (const auto& problem : test::checkLibertyBasic(statements)) ADD_FAILURE() << problem;
}

TEST(generateCode, WindowTooLargeForSixteenBitsIsHeldAtTheMost) {
    Design design;
    design.width = 40000;
    const std::string code = test::generateChecked(design).program;
    EXPECT_NE(code.find(crlfLines({"NOMAINWIN", "WindowWidth = 2184 : WindowHeight = 283"})), std::string::npos);
    EXPECT_NE(test::generateChecked(design).designText.find("\r\n40000/4245\r\n"), std::string::npos);
}

TEST(GeneralDate, LeavesOutTheTimeAtMidnight) {
    std::tm midnight{};
    midnight.tm_year = 126;
    midnight.tm_mon = 11;
    midnight.tm_mday = 15;
    std::tm later = midnight;
    later.tm_sec = 1;
    const std::string date = generalDateText(midnight);
    EXPECT_FALSE(date.empty());
    EXPECT_EQ(generalDateText(later).rfind(date + " ", 0), 0u);
}

}  // namespace
}  // namespace zrn
