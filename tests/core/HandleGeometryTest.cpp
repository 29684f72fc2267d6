#include <gtest/gtest.h>

#include "model/HandleGeometry.h"

namespace zrn {
namespace {

TEST(HandleGeometry, HandlesStandRoundTheControl) {
    const TwipsRect button{1200, 600, 1215, 375};
    const struct {
        int handle;
        TwipsPoint at;
    } cases[] = {
        {0, {1065, 465}}, {1, {1740, 465}}, {2, {2415, 465}}, {3, {2415, 975}},
        {4, {1740, 975}}, {5, {1065, 975}}, {6, {1065, 720}}, {7, {2415, 720}},
    };
    for (const auto& c : cases) EXPECT_EQ(handlePosition(c.handle, button), c.at) << c.handle;
    // Halves are exact.
    EXPECT_EQ(handlePosition(1, {0, 0, 101, 0}).x, -17);
}

TEST(HandleGeometry, DraggedEdgesFollowAndOppositeEdgesStay) {
    const TwipsRect start{600, 600, 1500, 900};
    const struct {
        int handle;
        float dx, dy;
        TwipsRect result;
    } cases[] = {
        {6, 45, 99, {645, 600, 1455, 900}},
        {0, -30, -60, {570, 540, 1530, 960}},
        {1, 99, 30, {600, 630, 1500, 870}},
        {2, 150, -15, {600, 585, 1650, 915}},
        {3, 150, 15, {600, 600, 1650, 915}},
        {4, 99, -300, {600, 600, 1500, 600}},
        {5, 15, 15, {615, 600, 1485, 915}},
        {7, -1600, 0, {600, 600, 15, 900}},     // never narrower than a pixel
        {0, 2000, 2000, {2085, 1485, 15, 15}},  // the far corner stays put
        {1, 0, -1e6f, {600, -999400, 1500, 1000900}},
    };
    for (const auto& c : cases) EXPECT_EQ(resizedByHandle(c.handle, start, c.dx, c.dy), c.result) << c.handle;
}

}  // namespace
}  // namespace zrn
