#include <gtest/gtest.h>

#include "TestData.h"
#include "model/Arrange.h"
#include "model/DesignEdits.h"

namespace zrn {
namespace {

using K = ControlKind;
using A = Arrangement;

const ControlId kPrimary{K::Button, 1};
const ControlId kStatic{K::StaticText, 1};
const ControlId kTextBox{K::TextBox, 1};
const ControlId kBitmap{K::BmpButton, 1};
const std::vector<ControlId> kAll{kPrimary, kStatic, kTextBox, kBitmap};
const TwipsRect kClientArea{0, 350, 7200, 3900};

PlacedControl placed(ControlId id, TwipsRect at, std::string text = {}) {
    return test::control(id.kind, id.index, at.left, at.top, at.width, at.height, std::move(text));
}

// The primary button, a statictext, a textbox of fixed height and a
// bmpbutton of fixed size, scattered.
Design scattered() {
    Design d;
    d.controls = {
        placed(kPrimary, {600, 600, 1200, 400}, "Button1"), placed(kStatic, {2400, 1500, 900, 300}, "StaticText1"),
        placed(kTextBox, {300, 2400, 1500, 285}, "TextBox1"), placed(kBitmap, {4000, 300, 1150, 400}, "BMPButton1")};
    return d;
}

std::vector<TwipsRect> rectsOf(const Design& d) {
    std::vector<TwipsRect> rects;
    for (const auto& c : d.controls) rects.push_back(rectOf(c));
    return rects;
}

struct ArrangeCase {
    A arrangement;
    // Button, statictext, textbox, bmpbutton after the arrangement.
    std::vector<TwipsRect> expected;
};

std::string nameOfCase(const ::testing::TestParamInfo<ArrangeCase>& info) {
    static const char* const kNames[] = {"AlignLefts",
                                         "AlignRights",
                                         "AlignTops",
                                         "AlignBottoms",
                                         "AlignCentresHorizontally",
                                         "AlignCentresVertically",
                                         "SameWidth",
                                         "SameHeight",
                                         "SameSize",
                                         "SpaceAcross",
                                         "SpaceDown",
                                         "CentreInWindowHorizontally",
                                         "CentreInWindowVertically"};
    return kNames[static_cast<int>(info.param.arrangement)];
}

class ArrangeTable : public ::testing::TestWithParam<ArrangeCase> {};

TEST_P(ArrangeTable, MovesAndSizesAsTheRuleSays) {
    Design d = scattered();
    ASSERT_TRUE(arrangeControls(d, kAll, kPrimary, GetParam().arrangement, kClientArea));
    EXPECT_EQ(rectsOf(d), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Arrangements, ArrangeTable,
    ::testing::Values(
        ArrangeCase{A::AlignLefts,
                    {{600, 600, 1200, 400}, {600, 1500, 900, 300}, {600, 2400, 1500, 285}, {600, 300, 1150, 400}}},
        ArrangeCase{A::AlignRights,
                    {{600, 600, 1200, 400}, {900, 1500, 900, 300}, {300, 2400, 1500, 285}, {650, 300, 1150, 400}}},
        ArrangeCase{A::AlignTops,
                    {{600, 600, 1200, 400}, {2400, 600, 900, 300}, {300, 600, 1500, 285}, {4000, 600, 1150, 400}}},
        ArrangeCase{A::AlignBottoms,
                    {{600, 600, 1200, 400}, {2400, 700, 900, 300}, {300, 715, 1500, 285}, {4000, 600, 1150, 400}}},
        // Centres on the primary's centre line; half twips round to even.
        ArrangeCase{A::AlignCentresHorizontally,
                    {{600, 600, 1200, 400}, {750, 1500, 900, 300}, {450, 2400, 1500, 285}, {625, 300, 1150, 400}}},
        ArrangeCase{A::AlignCentresVertically,
                    {{600, 600, 1200, 400}, {2400, 650, 900, 300}, {300, 658, 1500, 285}, {4000, 600, 1150, 400}}},
        // The textbox keeps its height, the bmpbutton its size.
        ArrangeCase{A::SameWidth,
                    {{600, 600, 1200, 400}, {2400, 1500, 1200, 300}, {300, 2400, 1200, 285}, {4000, 300, 1150, 400}}},
        ArrangeCase{A::SameHeight,
                    {{600, 600, 1200, 400}, {2400, 1500, 900, 400}, {300, 2400, 1500, 285}, {4000, 300, 1150, 400}}},
        ArrangeCase{A::SameSize,
                    {{600, 600, 1200, 400}, {2400, 1500, 1200, 400}, {300, 2400, 1200, 285}, {4000, 300, 1150, 400}}},
        // Left to right: textbox 300, button, statictext, bmpbutton 4000;
        // the gaps are 100/3 twips each.
        ArrangeCase{A::SpaceAcross,
                    {{1833, 600, 1200, 400}, {3067, 1500, 900, 300}, {300, 2400, 1500, 285}, {4000, 300, 1150, 400}}},
        // Top to bottom: bmpbutton 300, button, statictext, textbox 2400.
        ArrangeCase{A::SpaceDown,
                    {{600, 1033, 1200, 400}, {2400, 1767, 900, 300}, {300, 2400, 1500, 285}, {4000, 300, 1150, 400}}},
        // The group (300 to 5150 across, 300 to 2685 down) moves as one.
        ArrangeCase{A::CentreInWindowHorizontally,
                    {{1475, 600, 1200, 400}, {3275, 1500, 900, 300}, {1175, 2400, 1500, 285}, {4875, 300, 1150, 400}}},
        ArrangeCase{A::CentreInWindowVertically,
                    {{600, 1408, 1200, 400}, {2400, 2308, 900, 300}, {300, 3208, 1500, 285}, {4000, 1108, 1150, 400}}}),
    nameOfCase);

TEST(Arrange, RefusesTooFewControlsOrAPrimaryOutsideTheSelection) {
    struct Case {
        A arrangement;
        std::vector<ControlId> selection;
        ControlId primary;
        bool done;
    };
    const Case cases[] = {
        {A::AlignLefts, {kPrimary}, kPrimary, false},
        {A::AlignLefts, {kPrimary, kStatic}, kPrimary, true},
        {A::AlignLefts, {kStatic, kTextBox}, kPrimary, false},
        {A::SpaceAcross, {kPrimary, kStatic}, kPrimary, false},
        {A::SpaceAcross, {kPrimary, kStatic, kTextBox}, kPrimary, true},
        {A::CentreInWindowHorizontally, {kStatic}, kStatic, true},
        {A::SameSize, {kPrimary, {K::Button, 9}}, kPrimary, false},
    };
    for (const auto& c : cases) {
        Design d = scattered();
        EXPECT_EQ(arrangeControls(d, c.selection, c.primary, c.arrangement, kClientArea), c.done)
            << static_cast<int>(c.arrangement) << " with " << c.selection.size();
        if (!c.done) {
            EXPECT_EQ(d, scattered());
        }
    }
}

TEST(Arrange, CentringOneControlUsesTheAreaBelowTheMenuStrip) {
    Design d = scattered();
    ASSERT_TRUE(arrangeControls(d, {kStatic}, kStatic, A::CentreInWindowVertically, kClientArea));
    EXPECT_EQ(d.findControl(kStatic.kind, kStatic.index)->top, 350 + (3900 - 300) / 2);
    EXPECT_EQ(d.findControl(kPrimary.kind, kPrimary.index)->top, 600);  // not selected
}

TEST(Arrange, GroupMoveSnapsThePrimaryAndKeepsTheOffsets) {
    struct Case {
        float dx, dy;
        bool snap;
        float primaryLeft, primaryTop, staticLeft, staticTop;
    };
    const Case cases[] = {
        {45, -30, false, 645, 570, 2445, 1470},
        {45, -30, true, 600, 600, 2400, 1500},   // the primary snaps back
        {160, 260, true, 800, 900, 2600, 1800},  // 760, 860 snap to 800, 900
        {-670, 0, true, 0, 600, 1800, 1500},     // -70 goes up to 0
    };
    for (const auto& c : cases) {
        Design d = scattered();
        ASSERT_TRUE(moveControls(d, {kPrimary, kStatic}, kPrimary, c.dx, c.dy, c.snap));
        const PlacedControl& primary = *d.findControl(kPrimary.kind, kPrimary.index);
        const PlacedControl& other = *d.findControl(kStatic.kind, kStatic.index);
        EXPECT_EQ((TwipsRect{primary.left, primary.top, other.left, other.top}),
                  (TwipsRect{c.primaryLeft, c.primaryTop, c.staticLeft, c.staticTop}))
            << c.dx << "," << c.dy << " snap " << c.snap;
        EXPECT_EQ(d.findControl(kTextBox.kind, kTextBox.index)->left, 300);  // not selected
    }
    Design d = scattered();
    EXPECT_FALSE(moveControls(d, {kStatic}, kPrimary, 15, 0, false));
    EXPECT_EQ(d, scattered());
}

TEST(Arrange, ResizingByKeysKeepsFixedSizesAndStopsAtAPixel) {
    Design d = scattered();
    ASSERT_TRUE(resizeControls(d, kAll, kNudgeTwips, kNudgeTwips));
    EXPECT_EQ(rectsOf(d),
              (std::vector<TwipsRect>{
                  {600, 600, 1215, 415}, {2400, 1500, 915, 315}, {300, 2400, 1515, 285}, {4000, 300, 1150, 400}}));
    ASSERT_TRUE(resizeControls(d, {kStatic}, -1000, -400));
    EXPECT_EQ(rectsOf(d)[1], (TwipsRect{2400, 1500, 15, 15}));
    // A textbox keeps its height whatever its text.
    d.findControl(kTextBox.kind, kTextBox.index)->text = "Name";
    ASSERT_TRUE(resizeControls(d, {kTextBox}, 0, 15));
    EXPECT_EQ(rectsOf(d)[2].height, 285);
}

TEST(Arrange, PanelFieldsSetEveryControlThatMayTakeTheValue) {
    struct Case {
        GeometryField field;
        float twips;
        std::vector<TwipsRect> expected;  // button, textbox, bmpbutton
    };
    const Case cases[] = {
        {GeometryField::Left, -150, {{-150, 600, 1200, 400}, {-150, 2400, 1500, 285}, {-150, 300, 1150, 400}}},
        {GeometryField::Top, 1500, {{600, 1500, 1200, 400}, {300, 1500, 1500, 285}, {4000, 1500, 1150, 400}}},
        {GeometryField::Width, 750, {{600, 600, 750, 400}, {300, 2400, 750, 285}, {4000, 300, 1150, 400}}},
        {GeometryField::Height, 600, {{600, 600, 1200, 600}, {300, 2400, 1500, 285}, {4000, 300, 1150, 400}}},
        {GeometryField::Height, -30, {{600, 600, 1200, 15}, {300, 2400, 1500, 285}, {4000, 300, 1150, 400}}},
    };
    for (const auto& c : cases) {
        Design d = scattered();
        ASSERT_TRUE(setGeometryField(d, {kPrimary, kTextBox, kBitmap}, c.field, c.twips));
        const auto rects = rectsOf(d);
        EXPECT_EQ((std::vector<TwipsRect>{rects[0], rects[2], rects[3]}), c.expected) << static_cast<int>(c.field);
        EXPECT_EQ(rects[1], (TwipsRect{2400, 1500, 900, 300}));  // not selected
    }
}

}  // namespace
}  // namespace zrn
