#include <gtest/gtest.h>

#include "TestData.h"
#include "codegen/GeneralDate.h"
#include "codegen/GenerateCode.h"
#include "designfile/SaveDesignFiles.h"

namespace zrn {
namespace {

using test::crlfLines;
using test::fixture;

TEST(GenerateCode, StartUpDesign) {
    const auto output = GenerateCode(Design{}, "DATE");
    EXPECT_EQ(fileBytesFor(output.GeneratedCode), fixture("startup.bas"));
    EXPECT_EQ(fileBytesFor(output.DesignText), fixture("startup.zrn"));
}

TEST(GenerateCode, FullerDesign) {
    const auto output = GenerateCode(test::fullerDesign(), "DATE");
    EXPECT_EQ(fileBytesFor(output.GeneratedCode), fixture("fuller.bas"));
    EXPECT_EQ(fileBytesFor(output.DesignText), fixture("fuller.zrn"));
}

TEST(GenerateCode, NeverChangesTheDesign) {
    const Design design = test::fullerDesign();
    Design copy = design;
    GenerateCode(copy, "DATE");
    EXPECT_EQ(copy, design);
}

TEST(GenerateCode, WindowTextsAreWrittenAsHeld) {
    Design design;
    design.caption = "Say \"hi\"";
    design.backColor = 0x404040;
    design.winType = "dialog_modal";
    design.fontName = "Courier New";
    const std::string code = GenerateCode(design, "DATE").GeneratedCode;
    EXPECT_NE(code.find("\r\nOpen \"Say \"hi\"\" for dialog_modal as #main\r\n"), std::string::npos);
    EXPECT_NE(code.find("\r\n'BackgroundColor$ = \"\"\r\n"), std::string::npos);
    EXPECT_NE(code.find("\r\n#main \"font Courier New\"\r\n"), std::string::npos);
}

TEST(GenerateCode, MenuBarHeightCountsTheStrip) {
    Design design;
    design.menu(0, 0) = "File";
    design.height = 4595;
    EXPECT_NE(GenerateCode(design, "DATE").GeneratedCode.find(
                  "\r\nWindowWidth = 490 : WindowHeight = 306\r\n"),
              std::string::npos);
}

TEST(GenerateCode, PopupMenuAloneTrapsTheRightButton) {
    Design design;
    design.popupMenuTable[0] = "Cut";
    const std::string code = GenerateCode(design, "DATE").GeneratedCode;
    EXPECT_NE(code.find(crlfLines({"#main \"trapclose [quit]\"",
                                   "#main \"when rightButtonUp [popupMenu]\"",
                                   "#main \"font MS Sans Serif\""})),
              std::string::npos);
    EXPECT_NE(code.find(crlfLines({"[popupMenu]", "popupMenu \"Cut\", [Cutclick]", "Wait", "", ""})),
              std::string::npos);
}

TEST(GenerateCode, WindowTooLargeForSixteenBitsLosesOnlyItsSizeLine) {
    Design design;
    design.width = 40000;
    const std::string code = GenerateCode(design, "DATE").GeneratedCode;
    EXPECT_EQ(code.find("WindowWidth ="), std::string::npos);
    EXPECT_NE(code.find(crlfLines({"NOMAINWIN", "UpperLeftX = INT((DisplayWidth-WindowWidth)/2)"})),
              std::string::npos);
    EXPECT_NE(GenerateCode(design, "DATE").DesignText.find("\r\n40000/4245\r\n"), std::string::npos);
}

TEST(GeneralDate, LeavesOutTheTimeAtMidnight) {
    std::tm midnight{};
    midnight.tm_year = 126;
    midnight.tm_mon = 11;
    midnight.tm_mday = 15;
    std::tm later = midnight;
    later.tm_sec = 1;
    const std::string date = generalDateText(midnight);
    EXPECT_FALSE(date.empty());
    EXPECT_EQ(generalDateText(later).rfind(date + " ", 0), 0u);
}

}  // namespace
}  // namespace zrn
