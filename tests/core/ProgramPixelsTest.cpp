#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "TestData.h"
#include "codegen/GenerateCode.h"
#include "model/DesignEdits.h"
#include "model/MenuStrip.h"

namespace zrn {
namespace {

using K = ControlKind;
using test::control;

std::string controlSetup(const Design& design) {
    const std::string code = generateCode(design, "DATE").program;
    const size_t start = code.find("[ControlSetup]");
    return code.substr(start, code.find("Open ", start) - start);
}

// The control statements alone, without the menu lines.
std::string controlStatements(const Design& design) {
    std::string statements;
    const std::string setup = controlSetup(design);
    for (size_t start = 0; start < setup.size();) {
        const size_t end = setup.find('\n', start) + 1;
        const std::string line = setup.substr(start, end - start);
        if (line.find("#main.") != std::string::npos) statements += line;
        start = end;
    }
    return statements;
}

TEST(ProgramPixels, TwipsBecomePixelsByOneRuleOnBothSidesOfZero) {
    const std::pair<double, int> cases[] = {{0, 0},    {14, 0},   {14.5, 0},   {15, 1},       {-1, -1},
                                            {-15, -1}, {-16, -2}, {-345, -23}, {32767, 2184}, {-32768, -2185}};
    for (const auto& [twips, pixels] : cases) EXPECT_EQ(twipsToPixels(twips), pixels) << twips;
    EXPECT_EQ(twipsToPixels(32767.6), std::nullopt);
    EXPECT_EQ(clampedPixels(1e30), 2184);
    EXPECT_EQ(clampedPixels(-1e30), -2185);
    EXPECT_EQ(clampedPixels(std::nan("")), 0);
}

// Designs at and beyond the limits a file or a paste can bring in: every
// control still has its statement, under the name the program gives it.
TEST(ProgramPixels, EveryControlHasItsStatementWhateverItsGeometry) {
    const float extremes[] = {
        -1e30f, -40000, -32768.6f, -32768,   -5,    0,     7,
        14.5f,  15,     32767,     32767.6f, 99999, 1e30f, std::numeric_limits<float>::infinity()};
    std::mt19937 random(27);
    const auto pick = [&random](auto& values) {
        return values[std::uniform_int_distribution<size_t>(0, std::size(values) - 1)(random)];
    };
    for (int round = 0; round < 200; ++round) {
        Design design;
        design.width = pick(extremes);
        design.height = pick(extremes);
        if (round % 2) design.menu(0, 0) = "&File";
        const int count = std::uniform_int_distribution<int>(1, 12)(random);
        for (int i = 0; i < count; ++i) {
            const K kind = controlKinds()[std::uniform_int_distribution<size_t>(0, kControlKindCount - 1)(random)].kind;
            design.controls.push_back(
                control(kind, i + 1, pick(extremes), pick(extremes), pick(extremes), pick(extremes), "T"));
        }
        const std::string setup = controlSetup(design);
        std::array<int, kControlKindCount> numbers{};
        for (const auto& placed : design.controls) {
            const std::string statement(kindInfo(placed.kind).statement);
            const int number = ++numbers[static_cast<size_t>(kindOrdinal(placed.kind))];
            const std::string start = "\r\n" + statement + "  #main." + statement + std::to_string(number) + ", ";
            EXPECT_NE(setup.find(start), std::string::npos) << start << " in\n" << setup;
        }
        EXPECT_NE(generateCode(design, "DATE").program.find("WindowWidth = "), std::string::npos);
    }
}

// Edits that move no control leave every statement as it was: the menu bar
// deleted and added again, the window resized, retitled and recoloured.
TEST(ProgramPixels, EditsThatMoveNoControlKeepItsPixels) {
    std::mt19937 random(6);
    std::uniform_real_distribution<float> position(-600, 6000);
    std::uniform_int_distribution<int> whole(-40, 400);
    for (int round = 0; round < 300; ++round) {
        Design design;
        design.menu(0, 0) = "&File";
        design.menu(0, 1) = "&Open";
        showMenu(design);
        for (int i = 1; i <= 8; ++i) {
            // Some on whole pixels or a snap grid, some anywhere.
            const float top = i % 2 ? std::round(position(random)) : static_cast<float>(whole(random) * 15 + 350);
            design.controls.push_back(control(K::Button, i, std::round(position(random)), top, 1200, 375, "B"));
        }
        const std::string before = controlStatements(design);

        Design edited = design;
        storeMenuBar(edited, {});
        EXPECT_EQ(controlStatements(edited), before) << "Delete Entire Menu, round " << round;
        storeMenuBar(edited, {"&Edit", "....&Copy"});
        EXPECT_EQ(controlStatements(edited), before) << "a new menu bar, round " << round;
        setCanvasSize(edited, edited.width + 1000, edited.height + 1000);
        setCaption(edited, std::nullopt, "Other");
        setForegroundColor(edited, 0x0000FF);
        EXPECT_EQ(controlStatements(edited), before) << "window edits, round " << round;
    }
}

TEST(ProgramPixels, TheMenuBarChangesTheWindowHeightByItsOwnPixels) {
    for (float height = 4200; height < 4260; height += 1) {
        Design design;
        design.height = height;
        const auto without = twipsToPixels(design.height);
        design.menu(0, 0) = "&File";
        showMenu(design);
        EXPECT_EQ(twipsToPixels(design.height), *without + kMenuStripPixels) << height;
    }
}

}  // namespace
}  // namespace zrn
