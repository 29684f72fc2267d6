#include <gtest/gtest.h>

#include "TestData.h"
#include "model/MenuStrip.h"

namespace zrn {
namespace {

using test::control;

Design designWithButton() {
    Design design;
    design.controls.push_back(control(ControlKind::Button, 1, 600, 600, 1200, 400));
    return design;
}

TEST(MenuStrip, ShowingMakesRoomOnce) {
    Design design = designWithButton();
    design.menu(0, 0) = "File";
    showMenu(design);
    EXPECT_TRUE(design.menuStripShown);
    EXPECT_EQ(design.height, 4590);
    EXPECT_EQ(design.width, 7350);
    EXPECT_EQ(design.controls[0].top, 945);
    showMenu(design);
    EXPECT_EQ(design.height, 4590);
    EXPECT_EQ(design.controls[0].top, 945);
    EXPECT_EQ(layoutMenuTitles(design)[0].left, 90);
}

TEST(MenuStrip, RemovingRestoresAndIsHarmlessWhenHidden) {
    Design design = designWithButton();
    removeMenu(design);
    EXPECT_EQ(design, designWithButton());
    design.menu(0, 0) = "File";
    showMenu(design);
    removeMenu(design);
    EXPECT_FALSE(design.menuStripShown);
    EXPECT_EQ(design.height, 4245);
    EXPECT_EQ(design.controls[0].top, 600);
}

TEST(MenuStrip, TitlesStandSideBySide) {
    Design design;
    design.menu(0, 0) = "&File";  // 330 wide
    design.menu(1, 0) = "Edit";   // 345 wide
    const auto labels = layoutMenuTitles(design);
    EXPECT_EQ(labels[0].left, 90);
    EXPECT_EQ(labels[0].width, 330);
    EXPECT_EQ(labels[1].left, 90 + 330 + 210);
    EXPECT_EQ(labels[2].left, labels[1].left + 345 + 210);
    EXPECT_EQ(labels[2].width, 75);  // an empty label continues the spacing
}

TEST(MenuStrip, WidensOnlyWhenTheTitlesDoNotFit) {
    Design design;
    // 25 x's: 25 * 1024 units, 133 pixels, 2070 twips each.
    for (int m = 0; m < 3; ++m) design.menu(m, 0) = std::string(25, 'x');
    showMenu(design);
    // Label 3 ends at 90 + 3 * 2280 + 75 = 7095, plus 210 fits in 7350.
    EXPECT_EQ(design.width, 7350);

    design.menu(3, 0) = "xx";  // 240 wide: label 4 stands at 7380
    showMenu(design);
    // Label 9 stands five labels of 75 + 210 further, at 8805.
    EXPECT_EQ(design.width, 8805 + 75 + 210);
}

TEST(MenuStrip, TenTitlesNeverMakeTheCanvasNarrower) {
    Design design;
    for (int m = 0; m < kMenuCount; ++m) design.menu(m, 0) = "A";  // 180 wide each
    design.width = 20000;
    showMenu(design);
    EXPECT_EQ(design.width, 20000);
    design.width = 1000;
    showMenu(design);
    EXPECT_EQ(design.width, 90 + 9 * 390 + 180 + 210);
}

// S is the sum of the shown characters' advances in the font's 2048 units an
// em; the width is 15 * (round(S / 192) + 5) twips, halves rounded up.
TEST(MenuStrip, TitleWidthFollowsTheFontsAdvances) {
    const struct {
        const char* title;
        float twips;
    } cases[] = {
        {"", 75},                   // S = 0: the label's margin alone
        {"&File", 330},             // F 1251 + i 455 + l 455 + e 1139 = 3300: 17.19 px
        {"File", 330},              // the mnemonic mark shows nothing
        {"End&", 360},              // a trailing mark shows nothing: 3644, 18.98 px
        {"Save && Exit", 900},      // "&&" shows one "&" (1366): 10586, 55.14 px
        {"A   B", 420},             // every blank counts: 1366 + 3 * 569 + 1366 = 4439
        {"0{", 210},                // 1139 + 684 = 1823: 9.49 px rounds down
        {"0^{", 300},               // 1139 + 961 + 684 = 2784: 14.5 px rounds up
        {"Caf\xc3\xa9", 420},       // é is byte 0xE9 (1139): 4326, 22.53 px
        {"\xe2\x82\xac", 165},      // € is byte 0x80 (1139)
        {"?", 165},                 // a real question mark (1139)
        {"\xce\xa9", 135},          // Ω is not in Windows-1252: .notdef (748)
        {"\xf0\x9f\x98\x80", 135},  // nor is an emoji
        {"\x01", 135},              // a control character has no glyph: .notdef
    };
    for (const auto& c : cases) EXPECT_EQ(titleWidthTwips(c.title), c.twips) << c.title;
}

TEST(MenuStrip, VisibleTitleText) {
    EXPECT_EQ(visibleTitleText("&File"), "File");
    EXPECT_EQ(visibleTitleText("Save && Exit"), "Save & Exit");
    EXPECT_EQ(visibleTitleText("End&"), "End");
}

}  // namespace
}  // namespace zrn
