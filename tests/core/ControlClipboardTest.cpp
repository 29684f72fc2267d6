#include <gtest/gtest.h>

#include "TestData.h"
#include "designfile/ControlClipboard.h"

namespace zrn {
namespace {

using K = ControlKind;
using test::control;

std::vector<ControlId> idsOf(const Design& d) {
    std::vector<ControlId> ids;
    for (const auto& c : d.controls) ids.push_back({c.kind, c.index});
    return ids;
}

TEST(ControlClipboard, LinesCarryTheIndexAndTheTopWithoutTheMenuStrip) {
    Design d;
    d.controls = {control(K::Button, 3, 1200, 950, 1215, 375, "Button3"), control(K::GraphicBox, 2, 15, 400, 450, 600),
                  control(K::TextBox, 1, 0, 600, 1200, 285, "TextBox1"),
                  control(K::BmpButton, 4, 45, 500, 1150, 400, "")};
    d.controls[1].backColor = 0x404040;
    d.bmpButtonPictures[4] = "/p/ok.bmp";
    EXPECT_EQ(controlLinesText(d, {{K::Button, 3}, {K::BmpButton, 4}}),
              "button/3/1200/950/1215/375/Button3/\r\n"
              "bmpbutton/4/45/500/1150/400//p/ok.bmp/\r\n");
    d.menu(0, 0) = "&File";
    d.menuStripShown = true;
    EXPECT_EQ(controlLinesText(d, idsOf(d)),
              "button/3/1200/605/1215/375/Button3/\r\n"
              "graphicbox/2/15/55/450/600/4210752/\r\n"
              "textbox/1/0/255/1200/285/\r\n"
              "bmpbutton/4/45/155/1150/400//p/ok.bmp/\r\n");
}

TEST(ControlClipboard, StatementsNameTheControlsAsTheProgramDoes) {
    Design d;
    d.controls = {control(K::Button, 2, 1200, 600, 1215, 375, "First"),
                  control(K::Button, 1, 0, 0, 1215, 375, "Second"),
                  control(K::TextBox, 1, 150, 150, 1500, 285, "TextBox1")};
    EXPECT_EQ(controlStatementsText(d, {{K::Button, 1}, {K::TextBox, 1}}),
              "button  #main.button2, \"Second\", [button2.click], UL, 0, 0, 81, 25\r\n"
              "textbox  #main.textbox1, 10, 10, 100, 19\r\n");
}

TEST(ControlClipboard, EveryKindReadsBackAsWritten) {
    Design d;
    d.controls = {control(K::GraphicBox, 3, 15, 30, 450, 600),
                  control(K::StaticText, 1, -150, 0, 900, 255, "Name / Vorname \"x\""),
                  control(K::GroupBox, 7, 100, 100, 3000, 2000, "2nd group"),
                  control(K::Button, 255, 600, 950, 1695, 495, "OK/Cancel"),
                  control(K::CheckBox, 1, 0, 0, 15, 15, ""),
                  control(K::RadioButton, 2, 10, 10, 15, 20, "Menu/popup"),
                  control(K::ComboBox, 1, 0, 0, 1200, 315, "comboBox1"),
                  control(K::BmpButton, 1, 45, 45, 1150, 400, "")};
    d.controls[0].backColor = 0x404040;
    d.bmpButtonPictures[1] = "/home/me/my pictures/ok.bmp";
    const auto read = readControlLines(controlLinesText(d, idsOf(d))).controls;
    ASSERT_EQ(read.size(), d.controls.size());
    for (size_t i = 0; i < read.size(); ++i) {
        const PlacedControl& was = d.controls[i];
        const PlacedControl& is = read[i].control;
        EXPECT_EQ((std::tuple(is.kind, is.index, is.left, is.top, is.width, is.height)),
                  (std::tuple(was.kind, was.index, was.left, was.top, was.width, was.height)))
            << i;
        if (kindInfo(was.kind).hasCaption) {
            EXPECT_EQ(is.text, was.text);
        }
    }
    EXPECT_EQ(read[0].control.backColor, 0x404040);
    EXPECT_EQ(read.back().bitmap, "/home/me/my pictures/ok.bmp");
}

TEST(ControlClipboard, OnlyControlLinesArePasted) {
    struct Case {
        const char* text;
        size_t controls;
        std::vector<int> leftOut;  // line numbers
    };
    const Case cases[] = {
        {"button/1/1200/600/1215/375/Button1/\r\n", 1, {}},
        {"button/1/1200/600/1215/375/Button1/", 1, {}},
        {"\n  \nbutton/1/1/2/30/45/x/\ntextbox/1/0/0/15/15/\n\n", 2, {}},
        {"", 0, {}},
        {" \r\n\t\r\n", 0, {}},
        {"Hello world", 0, {1}},
        {"button  #main.button1, \"OK\", [button1.click], UL, 80, 40, 81, 25", 0, {1}},
        {"button/1/1200/600/1215/", 0, {1}},          // a number short
        {"button/0/1200/600/1215/375/B/", 0, {1}},    // the template
        {"button/256/1200/600/1215/375/B/", 0, {1}},  // beyond the indexes
        {"button/1.5/1200/600/1215/375/B/", 0, {1}},
        {"button/1/12x0/600/1215/375/B/", 0, {1}},
        {"buttons/1/1200/600/1215/375/B/", 0, {1}},
        {"Menu/&File/&Open/", 0, {1}},
        // The good lines of a mixed clipboard are pasted.
        {"button/1/1200/600/1215/375/B/\r\nUntitled/window/MS Sans Serif/", 1, {2}},
        {"junk\n\nbutton/1/0/0/15/15/B/\nbutton/2/0/0/15/15/C/\nmore junk", 2, {1, 5}},
    };
    for (const auto& c : cases) {
        const auto read = readControlLines(c.text);
        EXPECT_EQ(read.controls.size(), c.controls) << c.text;
        std::vector<int> leftOut;
        for (const auto& line : read.leftOut) leftOut.push_back(line.lineNumber);
        EXPECT_EQ(leftOut, c.leftOut) << c.text;
    }
}

// A pasted control follows the rules of typing and of the panel's fields:
// a text that cannot be saved, or a field out of its range, leaves the
// control out and says why.
TEST(ControlClipboard, ControlsThatCouldNotBeTypedAreLeftOut) {
    using F = GeometryField;
    struct Case {
        const char* line;
        std::optional<char32_t> character;
        std::optional<F> field;
    };
    const Case cases[] = {
        {"checkbox/1/300/300/1500/300/X\xE4\xB8\xADY/", U'\u4E2D', std::nullopt},
        {"bmpbutton/1/0/0/1150/400//p/\xF0\x9F\x98\x80.bmp/", U'\U0001F600', std::nullopt},
        {"textbox/1/450/2550/40000/285/", std::nullopt, F::Width},
        {"button/2/300/900/99999/375/Huge/", std::nullopt, F::Width},
        {"button/2/300/900/1200/-5/Flat/", std::nullopt, F::Height},
        {"button/2/300/900/14/375/Thin/", std::nullopt, F::Width},
        {"button/2/-40000/900/1200/375/Far/", std::nullopt, F::Left},
        {"button/2/300/32768/1200/375/Low/", std::nullopt, F::Top},
    };
    for (const auto& c : cases) {
        const auto read = readControlLines(c.line);
        EXPECT_TRUE(read.controls.empty()) << c.line;
        ASSERT_EQ(read.leftOut.size(), 1u) << c.line;
        EXPECT_EQ(read.leftOut[0].refusedCharacter, c.character) << c.line;
        EXPECT_EQ(read.leftOut[0].fieldOutOfRange, c.field) << c.line;
    }
    // The ends of the ranges are taken: Latin-1 and Windows-1252 letters,
    // -2184 to 2184 pixels, a size of one pixel.
    EXPECT_EQ(readControlLines("button/1/-32760/32760/15/32760/\xC3\xA9\xE2\x82\xAC/").controls.size(), 1u);
}

// A design with buttons 1, 2 and 4 and a statictext 1, on a coloured window.
Design withGaps() {
    Design d;
    d.backColor = 0x00FFFF;
    d.foregroundColor = 0x0000FF;
    d.listboxColor = 0x30;
    d.controls = {control(K::Button, 1, 0, 0, 100, 100, "Button1"), control(K::Button, 2, 200, 0, 100, 100, "Button2"),
                  control(K::Button, 4, 400, 0, 100, 100, "Button4"),
                  control(K::StaticText, 1, 600, 0, 100, 100, "StaticText1")};
    return d;
}

TEST(ControlClipboard, PastedControlsTakeTheLowestFreeIndexesAndDefaultTexts) {
    struct Case {
        const char* line;
        ControlId expected;
        const char* text;
    };
    // Pasted one after another, each taking the lowest index free then.
    const Case cases[] = {
        {"button/2/0/0/100/100/Button2/", {K::Button, 3}, "Button3"},  // the old default
        {"button/1/0/0/100/100/OK/", {K::Button, 5}, "OK"},            // the user's own text
        {"button/9/0/0/100/100/Button2/", {K::Button, 6}, "Button2"},  // another index's default
        {"statictext/1/0/0/100/100/StaticText1/", {K::StaticText, 2}, "StaticText2"},
        {"statictext/1/0/0/100/100//", {K::StaticText, 3}, ""},
        {"listbox/1/0/0/100/100/", {K::ListBox, 1}, "ListBox1"},  // lines carry no listbox text
        {"graphicbox/7/0/0/100/100/255/", {K::GraphicBox, 1}, ""},
    };
    Design d = withGaps();
    for (const auto& c : cases) {
        const auto pasted = pasteControls(d, readControlLines(c.line).controls, std::nullopt, false);
        ASSERT_EQ(pasted, std::vector<ControlId>{c.expected}) << c.line;
        EXPECT_EQ(d.controls.back().text, c.text) << c.line;
    }
}

TEST(ControlClipboard, PastedControlsTakeTheDesignsColours) {
    Design d = withGaps();
    pasteControls(d,
                  readControlLines("statictext/1/0/0/15/15/S/\nlistbox/1/0/0/15/15/\ngraphicbox/1/0/0/15/15/255/\n"
                                   "button/1/0/0/15/15/B/\n")
                      .controls,
                  std::nullopt, false);
    const auto colours = [&d](size_t fromEnd) {
        const PlacedControl& c = d.controls[d.controls.size() - fromEnd];
        return std::pair(c.backColor, c.foreColor);
    };
    EXPECT_EQ(colours(4), std::pair(0x00FFFF, 0x0000FF));  // the window's
    EXPECT_EQ(colours(3), std::pair(0x30, 0x0000FF));      // the listboxes'
    EXPECT_EQ(colours(2), std::pair(0xFF, kBlack));        // its own
    EXPECT_EQ(colours(1), std::pair(kButtonFace, kBlack));
}

TEST(ControlClipboard, PastesLandOneStepFurtherEachTimeOrAtThePointer) {
    Design d = withGaps();
    const auto copied = readControlLines(controlLinesText(d, {{K::Button, 2}, {K::Button, 4}})).controls;
    const auto topLefts = [&d](size_t count) {
        std::vector<TwipsPoint> points;
        for (size_t i = d.controls.size() - count; i < d.controls.size(); ++i)
            points.push_back({d.controls[i].left, d.controls[i].top});
        return points;
    };
    pasteControls(d, copied, std::nullopt, false);
    EXPECT_EQ(topLefts(2), (std::vector<TwipsPoint>{{300, 100}, {500, 100}}));
    pasteControls(d, copied, std::nullopt, false);
    EXPECT_EQ(topLefts(2), (std::vector<TwipsPoint>{{400, 200}, {600, 200}}));
    pasteControls(d, copied, TwipsPoint{1234, 567}, false);
    EXPECT_EQ(topLefts(2), (std::vector<TwipsPoint>{{1234, 567}, {1434, 567}}));
    pasteControls(d, copied, TwipsPoint{1234, 567}, true);
    EXPECT_EQ(topLefts(2), (std::vector<TwipsPoint>{{1200, 600}, {1400, 600}}));

    // Below a menu strip the lines' tops are 350 twips lower.
    Design strip;
    strip.menuStripShown = true;
    pasteControls(strip, copied, std::nullopt, false);
    EXPECT_EQ(strip.controls[0].top, 100 + kMenuStripTwips);
}

TEST(ControlClipboard, KindsWithoutFreeIndexesAreLeftOutAndBitmapsFollowTheIndex) {
    Design d;
    for (int i = 1; i <= kMaxControlIndex; ++i) d.controls.push_back(control(K::Button, i, 0, 0, 1, 1, "B"));
    d.controls.push_back(control(K::BmpButton, 1, 0, 0, 1150, 400, ""));
    d.bmpButtonPictures[1] = "/p/one.bmp";
    const auto pasted = pasteControls(
        d,
        readControlLines("button/1/0/0/15/15/B/\nbmpbutton/1/0/0/1150/400//p/one.bmp/\nbmpbutton/3/0/0/1150/400//\n")
            .controls,
        std::nullopt, false);
    EXPECT_EQ(pasted, (std::vector<ControlId>{{K::BmpButton, 2}, {K::BmpButton, 3}}));
    EXPECT_EQ(d.bmpButtonPictures[2], "/p/one.bmp");
    EXPECT_EQ(d.findControl(K::BmpButton, 2)->text, "");
    EXPECT_EQ(d.findControl(K::BmpButton, 3)->text, "BMPButton3");  // no picture: it can take one
}

}  // namespace
}  // namespace zrn
