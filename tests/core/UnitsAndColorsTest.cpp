#include <gtest/gtest.h>

#include <optional>

#include "model/Colors.h"
#include "model/ControlKind.h"
#include "model/Units.h"

namespace zrn {
namespace {

TEST(twipsToPixels, RoundsToSixteenBitsThenRoundsDown) {
    const struct {
        double twips;
        std::optional<int> pixels;
    } cases[] = {
        {1000, 66},
        {7350, 490},
        {14, 0},
        {-14, -1},
        {-15, -1},
        {0, 0},
        {15, 1},
        {29.5, 2},
        {14.5, 0},
        {-29.5, -2},
        {44.5, 2},
        {32767, 2184},
        {-32768, -2185},
        {-16, -2},
        {32767.5, std::nullopt},  // rounds to 32768, one past the range
        {32766.5, 2184},          // rounds to the even 32766
        {-32768.5, -2185},        // rounds to the even -32768
        {-32769, std::nullopt},
        {1e30, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(twipsToPixels(c.twips), c.pixels) << c.twips;
}

TEST(Colors, NamesAndValuesAgreeOnEveryEntry) {
    for (const auto& entry : namedColors()) {
        EXPECT_EQ(colorNameToValue(entry.name), entry.value);
        EXPECT_EQ(colorValueToName(entry.value), entry.name);
    }
    EXPECT_EQ(namedColors().front().name, "Yellow");
    EXPECT_EQ(namedColors().back().name, "Buttonface");
}

TEST(Colors, LookUpsAreExact) {
    EXPECT_EQ(colorNameToValue("yellow"), 0);
    EXPECT_EQ(colorNameToValue(""), 0);
    EXPECT_EQ(colorNameToValue(" Red"), 0);
    EXPECT_EQ(colorNameToValue("Darkpink"), 0x800080);
    EXPECT_EQ(colorValueToName(0), "Black");
    EXPECT_EQ(colorValueToName(-2147483633), "Buttonface");
    EXPECT_EQ(colorValueToName(0x404040), "");
    EXPECT_EQ(colorValueToName(static_cast<std::int32_t>(0x80000005)), "");
}

TEST(ControlKinds, WordsOfOneKindAreNotMixedUp) {
    EXPECT_EQ(kindFromArrayName("editor"), ControlKind::TextEditor);
    EXPECT_EQ(kindFromArrayName("bmpbtn"), ControlKind::BmpButton);
    EXPECT_EQ(kindInfo(ControlKind::Button).statement, "button");
    EXPECT_EQ(kindInfo(ControlKind::ComboBox).creationText, "comboBox");
}

}  // namespace
}  // namespace zrn

#include "model/Snap.h"

namespace zrn {
namespace {

TEST(Snap, NearestHundredDownwardForHalvesAndUpwardForNegatives) {
    const struct {
        float position, snapped;
    } cases[] = {
        {1050, 1000}, {1051, 1100}, {49, 0},    {99, 100},     {-70, 0},       {-130, -100},   {-150, -100},
        {0, 0},       {1545, 1500}, {705, 700}, {50.5f, 0.5f}, {51.5f, 99.5f}, {40000, 40000},
    };
    for (const auto& c : cases) EXPECT_EQ(snapCoordinate(c.position), c.snapped) << c.position;
}

}  // namespace
}  // namespace zrn
