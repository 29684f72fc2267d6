#include <gtest/gtest.h>

#include "TestData.h"
#include "codegen/GenerateCode.h"
#include "designfile/DesignFileReader.h"
#include "designfile/SaveDesignFiles.h"
#include "text/Cp1252.h"

namespace zrn {
namespace {

using test::control;

// What Save writes, read back the way Open reads it.
Design reopened(const std::string& fileBytes) {
    Design design;
    readDesignText(cp1252ToUtf8(fileBytes), design);
    return design;
}

std::string savedDesignFile(const Design& design) { return fileBytesFor(generateCode(design, "D").designText); }

Design everyKindWithAwkwardTexts() {
    Design design;
    design.caption = "Input/Output \"é€\"";
    design.winType = "dialog_nf_modal";
    design.fontName = "Courier New";
    design.foregroundColor = kButtonFace;
    design.backColor = 0x800000;
    design.textboxColor = 0x00FFFF;
    design.controls = {
        control(ControlKind::GraphicBox, 3, 15, 30, 450, 600),
        control(ControlKind::StaticText, 1, -150, 0, 900, 255, "Name / Vorname ½"),
        control(ControlKind::TextBox, 2, 0, 0, 1200, 285, "TextBox2"),
        control(ControlKind::GroupBox, 1, 100, 100, 3000, 2000, "2nd group"),
        control(ControlKind::Button, 7, 600, 950, 1695, 495, "OK/Cancel"),
        control(ControlKind::CheckBox, 1, 0, 0, 0, 0, ""),
        control(ControlKind::RadioButton, 1, 10, 10, 10, 10, "Menu/popup"),
        control(ControlKind::ComboBox, 1, 0, 0, 1200, 315, "comboBox1"),
        control(ControlKind::ListBox, 4, 0, 0, 1200, 900, "ListBox4"),
        control(ControlKind::TextEditor, 1, 0, 0, 3000, 2000, "TextEditor1"),
        control(ControlKind::BmpButton, 1, 45, 45, 1150, 400, ""),
        control(ControlKind::BmpButton, 200, 45, 45, 1150, 400, ""),
    };
    design.controls[0].backColor = 0x404040;
    design.bmpButtonPictures[1] = "/home/me/my pictures/ok.bmp";
    return design;
}

TEST(RoundTrip, ReadingWhatWasWrittenWritesTheSameBytes) {
    Design withMenus = test::fullerDesign();
    withMenus.menu(1, 0) = "&Edit";
    withMenus.menu(1, 1) = "Cut && Paste";
    const Design designs[] = {Design{}, test::fullerDesign(), withMenus, everyKindWithAwkwardTexts(),
                              test::largestDesign()};
    for (const Design& design : designs) {
        const std::string first = savedDesignFile(design);
        const Design again = reopened(first);
        EXPECT_EQ(savedDesignFile(again), first);
        EXPECT_EQ(generateCode(again, "D").program, generateCode(design, "D").program);
    }
}

TEST(RoundTrip, SizeLineAfterTheMenuLinesIsReadAsItWillBeSaved) {
    // A hand-edited file that gives the size again after the menu lines: the
    // titles must still fit a narrow width, and the height already holds the
    // strip.
    for (const char* size : {"9000/5000", "100/5000"}) {
        SCOPED_TRACE(size);
        const std::string menus = "0/0/0/0/0/0/\r\n7350/4245\r\nMenu/File/New/\r\nMenu/Edit/\r\n";
        const Design design = reopened(menus + size + "\r\nbutton/1/0/0/10/10/B/\r\nU/window/A/\r\n");
        EXPECT_EQ(reopened(savedDesignFile(design)), design);
        EXPECT_EQ(design.height, 5000);
    }
}

TEST(RoundTrip, SavedTextsComeBackWhole) {
    const Design design = reopened(savedDesignFile(everyKindWithAwkwardTexts()));
    EXPECT_EQ(design.caption, "Input/Output \"é€\"");
    EXPECT_EQ(design.controls[1].text, "Name / Vorname ½");
    EXPECT_EQ(design.controls[4].text, "OK/Cancel");
    EXPECT_EQ(design.controls[6].text, "Menu/popup");
    EXPECT_EQ(design.bmpButtonPictures[1], "/home/me/my pictures/ok.bmp");
    EXPECT_EQ(design.foregroundColor, kButtonFace);
    EXPECT_EQ(design.controls[0].backColor, 0x404040);
}

TEST(RoundTrip, EveryByteSurvives) {
    std::string caption;
    for (int byte = 0x20; byte < 0x100; ++byte)
        if (byte != '/') caption += static_cast<char>(byte);
    const std::string file = "0/0/0/0/0/0/\r\n7350/4245\r\n" + caption + "/window/Arial/\r\n";
    EXPECT_EQ(savedDesignFile(reopened(file)), file);
}

}  // namespace
}  // namespace zrn
