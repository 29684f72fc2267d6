#include <gtest/gtest.h>

#include <algorithm>

#include "GenerateChecked.h"
#include "TestData.h"
#include "designfile/DesignFileReader.h"
#include "designfile/SaveDesignFiles.h"
#include "model/ControlNames.h"

namespace zrn {
namespace {

using test::control;
using K = ControlKind;

// The fuller design with more kinds, some of them named, in window #calc.
Design namedDesign() {
    Design design = test::fullerDesign();
    design.handle = "calc";
    design.controls[0].name = "ok";
    design.controls[1].name = "leads";
    design.controls.push_back(control(K::GraphicBox, 1, 2400, 950, 1800, 1350));
    design.controls.back().name = "canvas";
    design.controls.back().backColor = 0xFFFFFF;
    design.controls.push_back(control(K::CheckBox, 1, 2400, 2400, 1500, 300, "Loud"));
    design.controls.push_back(control(K::ComboBox, 1, 2400, 2800, 1500, 315));
    design.controls.back().name = "Picks2";
    design.controls.push_back(control(K::Button, 2, 4400, 950, 1125, 375, "Cancel"));
    return design;
}

Design withoutNames(Design design) {
    design.handle = std::string(kDefaultHandle);
    for (auto& placed : design.controls) placed.name.clear();
    return design;
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    for (size_t start = 0; start < text.size();) {
        const size_t end = std::min(text.find("\r\n", start), text.size());
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

TEST(ControlNames, GeneratorAndDesignFileUseThemEverywhere) {
    const auto output = test::generateChecked(namedDesign());
    EXPECT_EQ(fileBytesFor(output.program), test::fixture("named.bas"));
    EXPECT_EQ(fileBytesFor(output.designText), test::fixture("named.zrn"));
    // Without names, byte for byte what the design always gave.
    const auto plain = test::generateChecked(test::fullerDesign());
    EXPECT_EQ(fileBytesFor(plain.program), test::fixture("fuller.bas"));
    EXPECT_EQ(fileBytesFor(plain.designText), test::fixture("fuller.zrn"));
}

TEST(ControlNames, DesignFileKeepsThemAndAReaderWithoutNamesReadsTheSameDesign) {
    const Design named = namedDesign();
    const std::string text = generateCode(named, "").designText;
    Design read;
    const auto result = readDesignText(text, read);
    ASSERT_TRUE(result.isDesign);
    EXPECT_TRUE(result.notes.empty());
    EXPECT_EQ(read.handle, "calc");
    EXPECT_EQ(generatedNames(read), generatedNames(named));
    EXPECT_EQ(generateCode(read, "").designText, text);
    // Each line is the unnamed design's line, or that line (which ends in
    // "/") and a name after it, where a reader that knows no names reads no
    // field: it reads the unnamed design.
    const auto namedLines = linesOf(text);
    const auto plainLines = linesOf(generateCode(withoutNames(named), "").designText);
    ASSERT_EQ(namedLines.size(), plainLines.size());
    for (size_t i = 0; i < namedLines.size(); ++i) {
        SCOPED_TRACE(namedLines[i]);
        ASSERT_TRUE(namedLines[i].starts_with(plainLines[i]));
        const std::string after = namedLines[i].substr(plainLines[i].size());
        EXPECT_TRUE(after.empty() || (plainLines[i].ends_with('/') && after.find('/') == std::string::npos));
    }
}

TEST(ControlNames, WhatAControlMayBeCalled) {
    Design design;
    design.controls = {control(K::Button, 1, 0, 0, 100, 100), control(K::Button, 2, 0, 0, 100, 100),
                       control(K::TextBox, 1, 0, 0, 100, 100)};
    design.controls[2].name = "display";
    const struct {
        size_t position;
        std::string text;
        std::string refusal;  // empty: taken
    } cases[] = {
        {0, "", ""},
        {0, "ok", ""},
        {0, "Ok2Go", ""},
        {0, std::string(40, 'a'), ""},
        {0, std::string(41, 'a'), "a name holds at most 40 letters and digits"},
        {0, "2go", "a name starts with a letter"},
        {0, "ok_go", "a name holds only letters and digits"},
        {0, "ok.go", "a name holds only letters and digits"},
        {0, "DISPLAY", "another control is named display"},
        {2, "Display", ""},
        {0, "BUTTON2", "a kind's word with a number is kept for the running names"},
        {0, "textbox7", "a kind's word with a number is kept for the running names"},
        {0, "Button1", ""},  // its own running name
        {0, "buttons", ""},
        {0, "button", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(controlNameRefusal(design, c.position, c.text), c.refusal);
    }
    EXPECT_EQ(storedName(design, 0, "Button1"), "");
    EXPECT_EQ(storedName(design, 0, "ok"), "ok");
    EXPECT_EQ(nameFormRefusal("main"), "");
    EXPECT_EQ(nameFormRefusal("#main"), "a name starts with a letter");
    EXPECT_EQ(generatedNames(design), (std::vector<std::string>{"button1", "button2", "display"}));
}

TEST(ControlNames, NamesAFileCannotGiveAreLeftOutWithANote) {
    Design design;
    const auto result = readDesignText(
        "0/0/0/0/0/0/\r\n7350/4245\r\n"
        "button/1/0/0/100/100/A/go\r\n"
        "button/2/0/0/100/100/B/GO\r\n"
        "button/3/0/0/100/100/C/button1\r\n"
        "textbox/1/0/0/100/100/two words\r\n"
        "button/4/0/0/100/100/D/Button4\r\n"
        "U/window/A/#w\r\n",
        design);
    ASSERT_EQ(design.controls.size(), 5u);
    EXPECT_EQ(generatedNames(design), (std::vector<std::string>{"go", "button2", "button3", "textbox1", "button4"}));
    EXPECT_EQ(design.handle, "main");
    EXPECT_EQ(result.notes,
              (std::vector<std::string>{
                  "Line 8: the window's handle #w is left out: a name starts with a letter",
                  "Line 4: the name GO is left out: another control is named go",
                  "Line 5: the name button1 is left out: a kind's word with a number is kept for the running names",
                  "Line 6: the name two words is left out: a name holds only letters and digits"}));
}

}  // namespace
}  // namespace zrn
