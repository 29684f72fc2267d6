#include <gtest/gtest.h>

#include <functional>

#include "TestData.h"
#include "model/ControlOrder.h"

namespace zrn {
namespace {

using K = ControlKind;

// Buttons 1 to 5 in order; the order after an edit as their indices.
std::vector<int> orderAfter(const std::function<bool(Design&)>& edit, bool changes) {
    Design design;
    for (int i = 1; i <= 5; ++i) design.controls.push_back(test::control(K::Button, i, 0, 0, 100, 100));
    EXPECT_EQ(edit(design), changes);
    std::vector<int> order;
    for (const auto& control : design.controls) order.push_back(control.index);
    return order;
}

ControlId button(int index) { return {K::Button, index}; }

TEST(ControlOrder, BringToFrontSendToBackAndPlaces) {
    const struct {
        const char* name;
        std::function<bool(Design&)> edit;
        bool changes;
        std::vector<int> order;
    } cases[] = {
        {"front",
         [](Design& d) {
             return bringToFront(d, {button(2), button(4)});
         },
         true,
         {1, 3, 5, 2, 4}},
        {"front keeps the design's order",
         [](Design& d) {
             return bringToFront(d, {button(4), button(2)});
         },
         true,
         {1, 3, 5, 2, 4}},
        {"already in front", [](Design& d) { return bringToFront(d, {button(5)}); }, false, {1, 2, 3, 4, 5}},
        {"back",
         [](Design& d) {
             return sendToBack(d, {button(3), button(5)});
         },
         true,
         {3, 5, 1, 2, 4}},
        {"already at the back",
         [](Design& d) {
             return sendToBack(d, {button(1), button(2)});
         },
         false,
         {1, 2, 3, 4, 5}},
        {"nothing", [](Design& d) { return sendToBack(d, {}); }, false, {1, 2, 3, 4, 5}},
        {"to the first place", [](Design& d) { return moveToPlace(d, button(4), 0); }, true, {4, 1, 2, 3, 5}},
        {"to a later place", [](Design& d) { return moveToPlace(d, button(1), 3); }, true, {2, 3, 4, 1, 5}},
        {"beyond the last", [](Design& d) { return moveToPlace(d, button(2), 99); }, true, {1, 3, 4, 5, 2}},
        {"its own place", [](Design& d) { return moveToPlace(d, button(3), 2); }, false, {1, 2, 3, 4, 5}},
        {"no such control",
         [](Design& d) {
             return moveToPlace(d, {K::TextBox, 1}, 0);
         },
         false,
         {1, 2, 3, 4, 5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(orderAfter(c.edit, c.changes), c.order);
    }
}

}  // namespace
}  // namespace zrn
