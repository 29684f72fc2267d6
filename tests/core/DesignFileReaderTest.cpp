#include <gtest/gtest.h>

#include "TestData.h"
#include "designfile/DesignFileReader.h"

namespace zrn {
namespace {

using test::control;

Design read(std::string_view text) {
    Design design;
    readDesignText(text, design);
    return design;
}

TEST(DesignFileReader, ColourAndCaptionLinesOnly) {
    const Design design = read("255/65535/0/128/32768/8421504/\r\nMy Window/dialog/Arial/\r\n");
    EXPECT_EQ(design.foregroundColor, 255);
    EXPECT_EQ(design.backColor, 65535);
    EXPECT_EQ(design.texteditorColor, 0);
    EXPECT_EQ(design.textboxColor, 128);
    EXPECT_EQ(design.comboboxColor, 32768);
    EXPECT_EQ(design.listboxColor, 8421504);
    EXPECT_EQ(design.caption, "My Window");
    EXPECT_EQ(design.winType, "dialog");
    EXPECT_EQ(design.fontName, "Arial");
    EXPECT_EQ(design.width, 7350);
    EXPECT_EQ(design.height, 4245);
    EXPECT_TRUE(design.controls.empty());
}

TEST(DesignFileReader, SizeLines) {
    const struct {
        const char* line;
        float width, height;
    } cases[] = {
        {"12000/4245", 12000, 4245},
        {"735/4245", 735, 4245},
        {"735.5/x", 735.5f, 4245},  // a field that is no number leaves its value
        {"8000", 7350, 4245},
    };
    for (const auto& c : cases) {
        const Design design =
            read(std::string("0/0/0/0/0/0/\r\n") + c.line + "\r\nUntitled/window/Arial/\r\n");
        EXPECT_EQ(design.width, c.width) << c.line;
        EXPECT_EQ(design.height, c.height) << c.line;
    }
}

TEST(DesignFileReader, MenuAndPopupLines) {
    const Design design = read(
        "0/0/0/0/0/0/\r\n7350/4595\r\nMenu/File/Open/|/Exit/\r\npopupMenu/Cut/|/Paste/\r\n"
        "Untitled/window/Arial/\r\n");
    EXPECT_EQ(design.menu(0, 0), "File");
    EXPECT_EQ(design.menu(0, 1), "Open");
    EXPECT_EQ(design.menu(0, 2), kSeparatorItem);
    EXPECT_EQ(design.menu(0, 3), "Exit");
    EXPECT_EQ(design.menu(0, 4), "");
    EXPECT_EQ(design.popupMenuTable[0], "Cut");
    EXPECT_EQ(design.popupMenuTable[1], kSeparatorItem);
    EXPECT_EQ(design.popupMenuTable[2], "Paste");
    // The first menu line adds the strip, the caption line takes it off again.
    EXPECT_TRUE(design.menuStripShown);
    EXPECT_EQ(design.height, 4595);
}

TEST(DesignFileReader, TablesStopAtTheirBounds) {
    std::string text = "0/0/0/0/0/0/\r\n";
    for (int m = 0; m < 12; ++m) text += "Menu/M" + std::to_string(m) + "/1/2/3/4/5/6/7/8/9/10/11/\r\n";
    text += "popupMenu/a/b/c/d/e/f/\r\npopupMenu/g/h/i/j/k/l/\r\nUntitled/window/Arial/\r\n";
    const Design design = read(text);
    EXPECT_EQ(design.menu(9, 0), "M9");
    EXPECT_EQ(design.menu(9, 10), "10");
    EXPECT_EQ(design.popupMenuTable[5], "f");
    EXPECT_EQ(design.popupMenuTable[6], "g");  // the popup slot runs on across lines
    EXPECT_EQ(design.popupMenuTable[9], "j");
}

TEST(DesignFileReader, ControlLineWithoutClosingSlashLosesItsLastField) {
    const Design design = read("0/0/0/0/0/0/\r\nbutton/1/120/120/1215/375/OK\r\nU/window/A/\r\n");
    ASSERT_EQ(design.controls.size(), 1u);
    EXPECT_EQ(design.controls[0], control(ControlKind::Button, 1, 120, 120, 1215, 375, ""));
}

TEST(DesignFileReader, ControlsTakeTheirKindsExtras) {
    const Design design = read(
        "16711680/65535/1/2/3/4/\r\n"
        "textbox/3/0/0/100/285/\r\n"
        "combobox/2/10/20/300/999/\r\n"
        "statictext/1/0/0/100/100/Name/\r\n"
        "graphicbox/1/0/0/100/100/255/\r\n"
        "texteditor/1/0/0/100/100/\r\n"
        "listbox/1/0/0/100/100/\r\n"
        "Untitled/window/Arial/\r\n");
    ASSERT_EQ(design.controls.size(), 6u);
    const auto& textbox = design.controls[0];
    EXPECT_EQ(textbox.text, "textbox3");
    EXPECT_EQ(textbox.backColor, 2);
    EXPECT_EQ(textbox.foreColor, 16711680);
    const auto& combobox = design.controls[1];
    EXPECT_EQ(combobox.text, "combobox2");
    EXPECT_EQ(combobox.height, 315);  // the stored height is not applied
    EXPECT_EQ(combobox.width, 300);
    EXPECT_EQ(combobox.backColor, 3);
    EXPECT_EQ(design.controls[2].backColor, 65535);  // the window's background
    EXPECT_EQ(design.controls[2].text, "Name");
    EXPECT_EQ(design.controls[3].backColor, 255);
    EXPECT_EQ(design.controls[4].backColor, 1);
    EXPECT_EQ(design.controls[4].text, "texteditor1");
    EXPECT_EQ(design.controls[5].backColor, 4);
}

TEST(DesignFileReader, TextsAndPathsKeepTheirSlashes) {
    const Design design = read(
        "0/0/0/0/0/0/\r\n"
        "button/4/0/0/100/100/Yes/No/\r\n"
        "bmpbutton/2/0/0/1150/400//home/me/pics/ok.bmp/\r\n"
        "bmpbutton/60/0/0/1150/400//home/me/pics/far.bmp/\r\n"
        "Untitled/window/Arial/\r\n");
    ASSERT_EQ(design.controls.size(), 3u);
    EXPECT_EQ(design.controls[0].text, "Yes/No");
    EXPECT_EQ(design.bmpButtonPictures[2], "/home/me/pics/ok.bmp");
    EXPECT_EQ(design.controls[1].text, "");
    EXPECT_EQ(design.controls[2].index, 60);  // placed, but no slot for its bitmap
}

TEST(DesignFileReader, BadIndicesAndRepeatedIndices) {
    const Design design = read(
        "0/0/0/0/0/0/\r\n"
        "button/0/1/1/1/1/Template/\r\nbutton/256/1/1/1/1/Far/\r\nbutton/x/1/1/1/1/X/\r\n"
        "button/1.5/1/1/1/1/Half/\r\n"
        "button/2/10/10/100/100/First/\r\nlistbox/1/0/0/9/9/\r\nbutton/2/20/x/\r\n"
        "Untitled/window/Arial/\r\n");
    ASSERT_EQ(design.controls.size(), 2u);
    // The second line for button 2 applies to the loaded element, in place.
    EXPECT_EQ(design.controls[0], control(ControlKind::Button, 2, 20, 10, 100, 100, "First"));
    EXPECT_EQ(design.controls[1].kind, ControlKind::ListBox);
}

TEST(DesignFileReader, UnknownLinesAreCaptionLinesButTheLastLineWins) {
    const Design design = read("0/0/0/0/0/0/\r\nslider/1/120/120/\r\nWin/dialog/Arial/\r\n");
    EXPECT_EQ(design.caption, "Win");
    EXPECT_EQ(design.winType, "dialog");
    EXPECT_EQ(design.fontName, "Arial");
    const Design unknownLast = read("0/0/0/0/0/0/\r\nWin/dialog/Arial/\r\nslider/1/120/120/\r\n");
    EXPECT_EQ(unknownLast.caption, "slider/1");
    EXPECT_EQ(unknownLast.winType, "120");
    EXPECT_EQ(unknownLast.fontName, "120");
}

TEST(DesignFileReader, WindowLineIsAlwaysTheLast) {
    const struct {
        const char* line;
        const char* caption;
        const char* type;
        const char* font;
    } cases[] = {
        {"2nd Window/window/Arial/", "2nd Window", "window", "Arial"},
        {"graphics demo/graphics/Arial/", "graphics demo", "graphics", "Arial"},
        {"Input/Output/dialog/Courier New/", "Input/Output", "dialog", "Courier New"},
        {"a/b/c/window/Arial/", "a/b/c", "window", "Arial"},
        {"Menu/x/window/Arial/", "Menu/x", "window", "Arial"},
        {"-1/window/Arial/", "-1", "window", "Arial"},
        {"Only/", "Only", "window", "MS Sans Serif"},
    };
    for (const auto& c : cases) {
        const Design design =
            read(std::string("0/0/0/0/0/0/\r\n7350/4245\r\n") + c.line + "\r\n");
        EXPECT_EQ(design.caption, c.caption) << c.line;
        EXPECT_EQ(design.winType, c.type) << c.line;
        EXPECT_EQ(design.fontName, c.font) << c.line;
        EXPECT_EQ(design.width, 7350) << c.line;
        EXPECT_TRUE(design.controls.empty() && !design.hasMenuBar()) << c.line;
    }
}

TEST(DesignFileReader, NegativeForegroundColourOnTheFirstLine) {
    const Design design = read("-2147483633/255/0/0/0/0/\r\nU/window/A/\r\n");
    EXPECT_EQ(design.foregroundColor, -2147483633);
    EXPECT_EQ(design.backColor, 255);
    EXPECT_EQ(design.caption, "U");
}

TEST(DesignFileReader, AcceptsBareLineFeedsAndEmptyLines) {
    const Design design =
        read("0/0/0/0/0/0/\n7350/4595\n\nMenu/File/\n\nbutton/1/0/950/10/10/B/\nU/window/A/\n\n");
    EXPECT_EQ(design.height, 4595);
    ASSERT_EQ(design.controls.size(), 1u);
    EXPECT_EQ(design.controls[0].top, 950);
    EXPECT_EQ(design.caption, "U");
}

TEST(DesignFileReader, EmptyFirstTitleGivesNoStrip) {
    const Design design =
        read("0/0/0/0/0/0/\r\n7350/4245\r\nMenu//New/\r\nbutton/1/0/0/10/10/B/\r\nU/window/A/\r\n");
    EXPECT_FALSE(design.menuStripShown);
    EXPECT_EQ(design.height, 4245);
    EXPECT_EQ(design.controls[0].top, 0);
}

TEST(DesignFileReader, GarbageNeverBreaksTheReader) {
    std::string garbage;
    for (int i = 0; i < 20000; ++i) garbage += static_cast<char>((i * 7919) % 256);
    Design design;
    readDesignText(garbage, design);
    const std::string longLine = "button/1/0/0/10/10/" + std::string(100000, 'x') + "/";
    const Design withLong = read("0/0/0/0/0/0/\r\n" + longLine + "\r\nU/window/A/\r\n");
    ASSERT_EQ(withLong.controls.size(), 1u);
    EXPECT_EQ(withLong.controls[0].text.size(), 100000u);
}

TEST(DesignFileReader, MissingAndUnreadableFiles) {
    Design design;
    const auto missing = readDesignFile("/nonexistent/dir/x.zrn", design);
    EXPECT_EQ(missing.status, DesignReadResult::Status::Missing);
    EXPECT_EQ(design, Design{});
    const auto directory = readDesignFile("/", design);
    EXPECT_EQ(directory.status, DesignReadResult::Status::Unreadable);
    EXPECT_FALSE(directory.error.empty());
    EXPECT_EQ(design, Design{});
}

}  // namespace
}  // namespace zrn
