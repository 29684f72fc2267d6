#include <gtest/gtest.h>

#include "TestData.h"
#include "model/NextFreePlace.h"

namespace zrn {
namespace {

using K = ControlKind;

PlacedControl placed(K kind, int index, TwipsRect at) {
    return test::control(kind, index, at.left, at.top, at.width, at.height);
}

struct Case {
    const char* name;
    bool menuStrip;
    std::vector<PlacedControl> controls;
    TwipsPoint expected;
};

TEST(NextFreePlaceTest, BelowTheLastControlPastEveryOverlap) {
    const std::vector<Case> cases = {
        {"empty design", false, {}, {120, 120}},
        {"empty design below the menu strip", true, {}, {120, 465}},
        {"below the last control, at its left", false, {placed(K::Button, 1, {300, 600, 1125, 375})}, {300, 1095}},
        // The last one counts, not the lowest one.
        {"last created, not lowest",
         false,
         {placed(K::Button, 1, {300, 3000, 1125, 375}), placed(K::Button, 2, {4000, 300, 1125, 375})},
         {4000, 795}},
        // A groupbox under the spot pushes the place below it, and then a
        // button below that.
        {"past overlapping controls",
         false,
         {placed(K::GroupBox, 1, {0, 900, 3000, 1500}), placed(K::Button, 2, {600, 2520, 1125, 375}),
          placed(K::Button, 1, {600, 300, 1125, 375})},
         {600, 3015}},
    };
    for (const Case& c : cases) {
        Design design;
        design.menuStripShown = c.menuStrip;
        design.controls = c.controls;
        EXPECT_EQ(nextFreePlace(design, K::Button), c.expected) << c.name;
    }
}

}  // namespace
}  // namespace zrn
