#include <gtest/gtest.h>

#include "TestData.h"
#include "model/MenuStrip.h"

namespace zrn {
namespace {

using test::control;

// Every title is 100 twips wide per character plus 75, so positions are easy
// to follow.
class FixedMetrics : public TitleMetrics {
public:
    float titleWidthTwips(std::string_view title) const override {
        return 75.0f + 100.0f * static_cast<float>(visibleTitleText(title).size());
    }
};

Design designWithButton() {
    Design design;
    design.controls.push_back(control(ControlKind::Button, 1, 600, 600, 1200, 400));
    return design;
}

TEST(MenuStrip, ShowingMakesRoomOnce) {
    Design design = designWithButton();
    design.menu(0, 0) = "File";
    const FixedMetrics metrics;
    showMenu(design, metrics);
    EXPECT_TRUE(design.menuStripShown);
    EXPECT_EQ(design.height, 4595);
    EXPECT_EQ(design.width, 7350);
    EXPECT_EQ(design.controls[0].top, 950);
    showMenu(design, metrics);
    EXPECT_EQ(design.height, 4595);
    EXPECT_EQ(design.controls[0].top, 950);
    EXPECT_EQ(layoutMenuTitles(design, metrics)[0].left, 90);
}

TEST(MenuStrip, RemovingRestoresAndIsHarmlessWhenHidden) {
    Design design = designWithButton();
    removeMenu(design);
    EXPECT_EQ(design, designWithButton());
    design.menu(0, 0) = "File";
    showMenu(design, FixedMetrics());
    removeMenu(design);
    EXPECT_FALSE(design.menuStripShown);
    EXPECT_EQ(design.height, 4245);
    EXPECT_EQ(design.controls[0].top, 600);
}

TEST(MenuStrip, TitlesStandSideBySide) {
    Design design;
    design.menu(0, 0) = "&File";  // 4 shown letters: 475 wide
    design.menu(1, 0) = "Edit";
    const auto labels = layoutMenuTitles(design, FixedMetrics());
    EXPECT_EQ(labels[0].left, 90);
    EXPECT_EQ(labels[1].left, 90 + 475 + 210);
    EXPECT_EQ(labels[2].left, labels[1].left + 475 + 210);
    EXPECT_EQ(labels[2].width, 75);  // an empty label continues the spacing
}

TEST(MenuStrip, WidensOnlyWhenTheTitlesDoNotFit) {
    Design design;
    for (int m = 0; m < 3; ++m) design.menu(m, 0) = std::string(20, 'x');  // 2075 wide each
    const FixedMetrics metrics;
    showMenu(design, metrics);
    // Label 3 ends at 90 + 3 * 2285 + 75 = 6930, plus 210 fits in 7350.
    EXPECT_EQ(design.width, 7350);

    design.menu(3, 0) = "xx";
    showMenu(design, metrics);
    const auto wider = layoutMenuTitles(design, metrics);
    EXPECT_EQ(design.width, wider[9].left + wider[9].width + 210);
}

TEST(MenuStrip, TenTitlesNeverMakeTheCanvasNarrower) {
    Design design;
    for (int m = 0; m < kMenuCount; ++m) design.menu(m, 0) = "A";
    design.width = 20000;
    showMenu(design, FixedMetrics());
    EXPECT_EQ(design.width, 20000);
    design.width = 1000;
    showMenu(design, FixedMetrics());
    const auto labels = layoutMenuTitles(design, FixedMetrics());
    EXPECT_EQ(design.width, labels[9].left + labels[9].width + 210);
}

TEST(MenuStrip, VisibleTitleText) {
    EXPECT_EQ(visibleTitleText("&File"), "File");
    EXPECT_EQ(visibleTitleText("Save && Exit"), "Save & Exit");
    EXPECT_EQ(visibleTitleText("End&"), "End");
}

}  // namespace
}  // namespace zrn
