#include <gtest/gtest.h>

#include <vector>

#include "GenerateChecked.h"
#include "TestData.h"

namespace zrn {
namespace {

using test::control;
using test::crlfLines;

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

std::string codeFor(const Design& design) { return test::generateChecked(design).program; }

Design withControls(std::vector<PlacedControl> controls) {
    Design design;
    design.controls = std::move(controls);
    return design;
}

TEST(ControlCode, OneStatementPerKind) {
    using K = ControlKind;
    const struct {
        ControlKind kind;
        const char* text;
        const char* statement;
        const char* designLine;
    } cases[] = {
        {K::GraphicBox, "", "graphicbox  #main.graphicbox1, 10, 20, 100, 30",
         "graphicbox/1/150/300/1500/450/-2147483633/"},
        {K::StaticText, "StaticText1", "statictext  #main.statictext1, \"StaticText1\", 10, 20, 100, 30",
         "statictext/1/150/300/1500/450/StaticText1/"},
        {K::TextBox, "TextBox1", "textbox  #main.textbox1, 10, 20, 100, 30", "textbox/1/150/300/1500/450/"},
        {K::GroupBox, "GroupBox1", "groupbox  #main.groupbox1, \"GroupBox1\", 10, 20, 100, 30",
         "groupbox/1/150/300/1500/450/GroupBox1/"},
        {K::Button, "Button1", "button  #main.button1, \"Button1\", [button1.click], UL, 10, 20, 100, 30",
         "button/1/150/300/1500/450/Button1/"},
        {K::CheckBox, "CheckBox1",
         "checkbox  #main.checkbox1, \"CheckBox1\", [checkbox1.click], [checkbox1.reset], 10, 20, "
         "100, 30",
         "checkbox/1/150/300/1500/450/CheckBox1/"},
        {K::RadioButton, "RadioButton1",
         "radiobutton  #main.radiobutton1, \"RadioButton1\", [radiobutton1.click], [loop], 10, "
         "20, 100, 30",
         "radiobutton/1/150/300/1500/450/RadioButton1/"},
        {K::ComboBox, "comboBox1", "combobox  #main.combobox1, combobox1$(), [combobox1.click], 10, 20, 100, 30",
         "combobox/1/150/300/1500/450/"},
        {K::ListBox, "ListBox1", "listbox  #main.listbox1, listbox1$(), [listbox1.click], 10, 20, 100, 30",
         "listbox/1/150/300/1500/450/"},
        {K::TextEditor, "TextEditor1", "texteditor  #main.texteditor1, 10, 20, 100, 30",
         "texteditor/1/150/300/1500/450/"},
        {K::BmpButton, "BMPButton1", "bmpbutton  #main.bmpbutton1, \"\", [bmpbutton1.click], UL, 10, 20",
         "bmpbutton/1/150/300/1500/450//"},
    };
    for (const auto& c : cases) {
        const auto output = test::generateChecked(withControls({control(c.kind, 1, 150, 300, 1500, 450, c.text)}));
        EXPECT_TRUE(contains(output.program, std::string("\r\n") + c.statement + "\r\n")) << c.statement;
        EXPECT_TRUE(contains(output.designText, std::string("\r\n") + c.designLine + "\r\n")) << c.designLine;
    }
}

TEST(ControlCode, GraphicboxAndListboxLines) {
    const std::string code = codeFor(withControls({control(ControlKind::GraphicBox, 1, 150, 300, 1500, 450),
                                                   control(ControlKind::ListBox, 1, 150, 300, 1500, 450)}));
    EXPECT_TRUE(contains(code, crlfLines({"#main.graphicbox1 \"down; fill Buttonface; flush\"",
                                          "#main.graphicbox1 \"setfocus; when mouseMove "
                                          "[graphicbox1.MouseMove]\"",
                                          "", "#main.listbox1 \"selectindex 1\"", ""})));
    EXPECT_TRUE(contains(code, crlfLines({"", "DIM listbox1$(10)", "listbox1$(1) = \"First Item\"",
                                          "listbox1$(2) = \"Second Item\"", "", "[InitColors]"})));
    EXPECT_TRUE(contains(
        code, crlfLines({"[graphicbox1.MouseMove]", "'MouseX and MouseY contain mouse coordinates", "Wait", ""})));
}

TEST(ControlCode, ComboboxArraysAreFollowedByTwoEmptyLines) {
    auto second = control(ControlKind::ComboBox, 7, 0, 0, 1500, 315);
    const std::string code = codeFor(withControls({control(ControlKind::ComboBox, 3, 0, 0, 1500, 315), second}));
    EXPECT_TRUE(contains(
        code, crlfLines({"DIM combobox1$(10)", "combobox1$(1) = \"First Item\"", "combobox1$(2) = \"Second Item\"",
                         "DIM combobox2$(10)", "combobox2$(1) = \"First Item\"", "combobox2$(2) = \"Second Item\"", "",
                         "", "[InitColors]"})));
    // Each box starts on the item of its own number.
    EXPECT_TRUE(
        contains(code, crlfLines({"#main.combobox1 \"selectindex 1\"", "#main.combobox2 \"selectindex 2\"", ""})));
}

TEST(ControlCode, NamesFollowCreationOrderNotIndex) {
    // Two checkboxes created as index 2, then index 1.
    const std::string code = codeFor(withControls({control(ControlKind::CheckBox, 2, 0, 0, 10, 10, "Second"),
                                                   control(ControlKind::CheckBox, 1, 0, 0, 10, 10, "First")}));
    EXPECT_TRUE(contains(code, "#main.checkbox1, \"Second\""));
    EXPECT_TRUE(contains(code, "#main.checkbox2, \"First\""));
    const auto click1 = code.find("[checkbox1.click]\r\n#main.checkbox1 \"value? result$\"");
    const auto reset1 = code.find("[checkbox1.reset]\r\n'Place your code here");
    const auto click2 = code.find("[checkbox2.click]\r\n");
    const auto reset2 = code.find("[checkbox2.reset]\r\n");
    ASSERT_NE(reset2, std::string::npos);
    EXPECT_LT(click1, reset1);
    EXPECT_LT(reset1, click2);
    EXPECT_LT(click2, reset2);
}

TEST(ControlCode, BitmapsFollowTheArrayIndex) {
    // The first of three bmpbuttons was deleted: indices 2 and 3 remain.
    Design design = withControls(
        {control(ControlKind::BmpButton, 2, 0, 0, 1150, 400), control(ControlKind::BmpButton, 3, 0, 0, 1150, 400)});
    design.bmpButtonPictures[2] = "/pics/two.bmp";
    design.bmpButtonPictures[3] = "/pics/three.bmp";
    const auto output = test::generateChecked(design);
    EXPECT_TRUE(contains(output.program, "#main.bmpbutton1, \"/pics/two.bmp\""));
    EXPECT_TRUE(contains(output.program, "#main.bmpbutton2, \"/pics/three.bmp\""));
    EXPECT_TRUE(contains(output.designText, "bmpbutton/1/0/0/1150/400//pics/two.bmp/\r\n"));
    EXPECT_TRUE(contains(output.designText, "bmpbutton/2/0/0/1150/400//pics/three.bmp/\r\n"));
}

TEST(ControlCode, BmpbuttonBeyondTheBitmapTableHasAnEmptyPath) {
    const auto output = test::generateChecked(withControls({control(ControlKind::BmpButton, 50, 150, 300, 1150, 400)}));
    EXPECT_TRUE(contains(output.program, "bmpbutton  #main.bmpbutton1, \"\", [bmpbutton1.click], UL, 10, 20\r\n"));
    EXPECT_TRUE(contains(output.designText, "bmpbutton/1/150/300/1150/400//\r\n"));
}

TEST(ControlCode, MenuStripMovesTopsUp) {
    Design design = withControls(
        {control(ControlKind::TextBox, 1, 0, 0, 150, 285), control(ControlKind::TextBox, 2, 0, 650, 150, 285)});
    design.menu(0, 0) = "File";
    const std::string code = codeFor(design);
    EXPECT_TRUE(contains(code, "textbox  #main.textbox1, 0, -23, 10, 19\r\n"));
    EXPECT_TRUE(contains(code, "textbox  #main.textbox2, 0, 20, 10, 19\r\n"));
}

TEST(ControlCode, GraphicboxWithoutColourName) {
    auto box = control(ControlKind::GraphicBox, 1, 0, 0, 15, 15);
    box.backColor = 0x404040;
    const auto output = test::generateChecked(withControls({box}));
    EXPECT_TRUE(contains(output.program, "#main.graphicbox1 \"down; fill ; flush\"\r\n"));
    EXPECT_TRUE(contains(output.designText, "graphicbox/1/0/0/15/15/4210752/\r\n"));
}

TEST(ControlCode, OutOfRangeGeometryIsHeldAtTheMost) {
    const auto output =
        test::generateChecked(withControls({control(ControlKind::Button, 1, 40000, 0, 150, 150, "Far")}));
    EXPECT_TRUE(contains(output.program, "#main.button1, \"Far\", [button1.click], UL, 2184, 0, 10, 10\r\n"));
    EXPECT_TRUE(contains(output.program, "[button1.click]\r\n'Place your code here\r\nWait"));
    EXPECT_TRUE(contains(output.designText, "button/1/40000/0/150/150/Far/\r\n"));
}

// Every section and every array comes, however many there are, in the order
// of menus, popup menu and controls in creation order.
TEST(ControlCode, NoSectionOrArrayIsLeftOut) {
    Design design;
    std::vector<std::string> labels;
    for (int m = 0; m < kMenuCount; ++m) {
        design.menu(m, 0) = "M" + std::to_string(m);
        for (int r = 1; r < kMenuRows; ++r) {
            design.menu(m, r) = "I" + std::to_string(m) + "x" + std::to_string(r);
            labels.push_back("[" + design.menu(m, r) + "click]");
        }
    }
    design.popupMenuTable[0] = "Cut";
    labels.insert(labels.end(), {"[Cutclick]", "[popupMenu]"});
    std::string arrays;
    for (int i = 1; i <= 120; ++i) {
        design.controls.push_back(control(ControlKind::ListBox, i, 0, 0, 15, 15));
        design.controls.push_back(control(ControlKind::Button, i, 0, 0, 15, 15, "B"));
        const std::string n = std::to_string(i);
        labels.insert(labels.end(), {"[listbox" + n + ".click]", "[button" + n + ".click]"});
        arrays += crlfLines({"DIM listbox" + n + "$(10)", "listbox" + n + "$(1) = \"First Item\"",
                             "listbox" + n + "$(2) = \"Second Item\""});
    }
    const std::string code = codeFor(design);
    EXPECT_TRUE(contains(code, "****\r\n\r\n" + arrays + "\r\n[InitColors]"));
    std::vector<std::string> sections;
    size_t at = code.find("close #main : END");
    while ((at = code.find("\r\n\r\n[", at)) != std::string::npos) {
        at += 4;
        sections.push_back(code.substr(at, code.find("\r\n", at) - at));
    }
    EXPECT_EQ(sections, labels);
}

}  // namespace
}  // namespace zrn
