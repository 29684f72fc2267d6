#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>

#include "TestData.h"
#include "codegen/GenerateCode.h"
#include "designfile/DesignFileReader.h"

namespace zrn {
namespace {

using test::control;

Design read(std::string_view text) {
    Design design;
    readDesignText(text, design);
    return design;
}

TEST(DesignFileReader, ColourSizeAndCaptionLinesOnly) {
    const Design design = read("255/65535/0/128/32768/8421504/\r\n7350/4245\r\nMy Window/dialog/Arial/\r\n");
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
        const Design design = read(std::string("0/0/0/0/0/0/\r\n") + c.line + "\r\nUntitled/window/Arial/\r\n");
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
    std::string text = "0/0/0/0/0/0/\r\n7350/4245\r\n";
    for (int m = 0; m < 12; ++m) text += "Menu/M" + std::to_string(m) + "/1/2/3/4/5/6/7/8/9/10/11/\r\n";
    text += "popupMenu/a/b/c/d/e/f/\r\npopupMenu/g/h/i/j/k/l/\r\nUntitled/window/Arial/\r\n";
    const Design design = read(text);
    EXPECT_EQ(design.menu(9, 0), "M9");
    EXPECT_EQ(design.menu(9, 10), "10");
    EXPECT_EQ(design.popupMenuTable[5], "f");
    EXPECT_EQ(design.popupMenuTable[6], "g");  // the popup slot runs on across lines
    EXPECT_EQ(design.popupMenuTable[9], "j");
}

TEST(DesignFileReader, ControlLineWithoutClosingSlashTakesItsLastTextAsName) {
    const Design design = read("0/0/0/0/0/0/\r\n7350/4245\r\nbutton/1/120/120/1215/375/OK\r\nU/window/A/\r\n");
    ASSERT_EQ(design.controls.size(), 1u);
    PlacedControl expected = control(ControlKind::Button, 1, 120, 120, 1215, 375, "");
    expected.name = "OK";
    EXPECT_EQ(design.controls[0], expected);
}

TEST(DesignFileReader, ControlsTakeTheirKindsExtras) {
    const Design design = read(
        "16711680/65535/1/2/3/4/\r\n7350/4245\r\n"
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
        "0/0/0/0/0/0/\r\n7350/4245\r\n"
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
        "0/0/0/0/0/0/\r\n7350/4245\r\n"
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
    const Design design = read("0/0/0/0/0/0/\r\n7350/4245\r\nslider/1/120/120/\r\nWin/dialog/Arial/\r\n");
    EXPECT_EQ(design.caption, "Win");
    EXPECT_EQ(design.winType, "dialog");
    EXPECT_EQ(design.fontName, "Arial");
    const Design unknownLast = read("0/0/0/0/0/0/\r\n7350/4245\r\nWin/dialog/Arial/\r\nslider/1/120/120/\r\n");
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
        const Design design = read(std::string("0/0/0/0/0/0/\r\n7350/4245\r\n") + c.line + "\r\n");
        EXPECT_EQ(design.caption, c.caption) << c.line;
        EXPECT_EQ(design.winType, c.type) << c.line;
        EXPECT_EQ(design.fontName, c.font) << c.line;
        EXPECT_EQ(design.width, 7350) << c.line;
        EXPECT_TRUE(design.controls.empty() && !design.hasMenuBar()) << c.line;
    }
}

TEST(DesignFileReader, NegativeForegroundColourOnTheFirstLine) {
    const Design design = read("-2147483633/255/0/0/0/0/\r\n7350/4245\r\nU/window/A/\r\n");
    EXPECT_EQ(design.foregroundColor, -2147483633);
    EXPECT_EQ(design.backColor, 255);
    EXPECT_EQ(design.caption, "U");
}

TEST(DesignFileReader, AcceptsBareLineFeedsAndEmptyLines) {
    const Design design = read("0/0/0/0/0/0/\n7350/4595\n\nMenu/File/\n\nbutton/1/0/950/10/10/B/\nU/window/A/\n\n");
    EXPECT_EQ(design.height, 4595);
    ASSERT_EQ(design.controls.size(), 1u);
    EXPECT_EQ(design.controls[0].top, 950);
    EXPECT_EQ(design.caption, "U");
}

TEST(DesignFileReader, EmptyFirstTitleGivesNoStrip) {
    const Design design = read("0/0/0/0/0/0/\r\n7350/4245\r\nMenu//New/\r\nbutton/1/0/0/10/10/B/\r\nU/window/A/\r\n");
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
    const Design withLong = read("0/0/0/0/0/0/\r\n7350/4245\r\n" + longLine + "\r\nU/window/A/\r\n");
    ASSERT_EQ(withLong.controls.size(), 1u);
    EXPECT_EQ(withLong.controls[0].text.size(), 100000u);
}

const std::string kDesign =
    "0/-2147483633/16777215/16777215/16777215/16777215/\r\n7350/4595\r\nMenu/&File/&Open/\r\n"
    "button/1/120/470/1215/375/OK/\r\nstatictext/1/120/950/1500/300/Name:/\r\nMy Window/window/Arial/\r\n";

std::string withLineEnds(std::string_view text, std::string_view end) {
    std::string result;
    for (size_t start = 0; start < text.size();) {
        const size_t stop = text.find("\r\n", start);
        result.append(text.substr(start, stop - start)).append(end);
        start = stop + 2;
    }
    return result;
}

std::string randomBytes(size_t size) {
    std::string bytes(size, '\0');
    std::uint32_t state = 2463534242u;
    for (char& byte : bytes) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        byte = static_cast<char>(state >> 24);
    }
    return bytes;
}

TEST(DesignFileReader, LineEndsAndAByteOrderMarkGiveTheSameDesign) {
    Design expected;
    ASSERT_TRUE(readDesignFileBytes(kDesign, expected).isDesign);
    ASSERT_EQ(expected.controls.size(), 2u);
    ASSERT_EQ(expected.caption, "My Window");
    const std::string cases[] = {withLineEnds(kDesign, "\n"), withLineEnds(kDesign, "\r"), "\xEF\xBB\xBF" + kDesign,
                                 "\xEF\xBB\xBF" + withLineEnds(kDesign, "\r")};
    for (const auto& bytes : cases) {
        Design design;
        const DesignTextRead read = readDesignFileBytes(bytes, design);
        EXPECT_TRUE(read.isDesign) << bytes;
        EXPECT_TRUE(read.notes.empty()) << bytes;
        EXPECT_EQ(design, expected) << bytes;
    }
    // A text already in UTF-8 may start with the mark too.
    Design fromText;
    readDesignText("\xEF\xBB\xBF" + kDesign, fromText);
    EXPECT_EQ(fromText, expected);
}

TEST(DesignFileReader, RefusesWhatIsNoDesignFile) {
    const std::string cases[] = {
        "",
        "\r\n\r\n",
        "My Window/window/Arial/\r\n",
        "0/0/0/0/0/0/\r\n",
        "0/0/0/0/0/0/\r\nbutton/1/0/0/10/10/B/\r\nU/window/A/\r\n",
        "0\r\n7350/4245\r\nU/window/A/\r\n",
        "12abc/\r\n7350/4245\r\nU/window/A/\r\n",
        "0/0/0/0/0/0/\r\n-7350/4245\r\nU/window/A/\r\n",
        "\xEF\xBB\xBF"
        "hello\r\nworld\r\n",
        randomBytes(4096),
    };
    for (const auto& bytes : cases) {
        Design design;
        design.caption = "As it was";
        const Design before = design;
        EXPECT_FALSE(readDesignFileBytes(bytes, design).isDesign) << bytes;
        EXPECT_EQ(design, before) << bytes;
    }

    const auto path = std::filesystem::temp_directory_path() / "zrn-reader-random.zrn";
    std::ofstream(path, std::ios::binary) << randomBytes(1 << 20);
    Design design;
    const DesignReadResult result = readDesignFile(path.string(), design);
    std::filesystem::remove(path);
    EXPECT_EQ(result.status, DesignReadResult::Status::NotDesign);
    EXPECT_EQ(result.error, "is not a design file");
    EXPECT_EQ(design, Design{});
}

TEST(DesignFileReader, ValuesBeyondTheDesignAreClampedWithANote) {
    const struct {
        const char* size;
        const char* control;
        float width, height, left, top;
        std::vector<std::string> notes;
    } cases[] = {
        {"32767/-32768", "-32768/32767", 32767, -32768, -32768, 32767, {}},
        {"2147483647/4245",
         "120/120",
         32767,
         4245,
         120,
         120,
         {"Line 2: the width 2147483647 is taken as 32767: a design holds -32768 to 32767 twips"}},
        {"1e308/-1e308",
         "1e400/-99999.5",
         32767,
         -32768,
         32767,
         -32768,
         {"Line 2: the width 1e308 is taken as 32767: a design holds -32768 to 32767 twips",
          "Line 2: the height -1e308 is taken as -32768: a design holds -32768 to 32767 twips",
          "Line 3: the left 1e400 is taken as 32767: a design holds -32768 to 32767 twips",
          "Line 3: the top -99999.5 is taken as -32768: a design holds -32768 to 32767 twips"}},
        {"16777217/4245",
         "1.5/0.25",
         32767,
         4245,
         1.5f,
         0.25f,
         {"Line 2: the width 16777217 is taken as 32767: a design holds -32768 to 32767 twips"}},
    };
    for (const auto& c : cases) {
        Design design;
        const DesignTextRead read = readDesignText(
            std::string("0/0/0/0/0/0/\r\n") + c.size + "\r\nbutton/1/" + c.control + "/1215/375/OK/\r\nU/window/A/\r\n",
            design);
        EXPECT_EQ(read.notes, c.notes) << c.size;
        EXPECT_EQ(design.width, c.width) << c.size;
        EXPECT_EQ(design.height, c.height) << c.size;
        ASSERT_EQ(design.controls.size(), 1u) << c.size;
        EXPECT_EQ(design.controls[0].left, c.left) << c.control;
        EXPECT_EQ(design.controls[0].top, c.top) << c.control;
    }

    // The program says everything the canvas shows.
    Design huge;
    readDesignText("0/0/0/0/0/0/\r\n1e308/1e308\r\nbutton/1/1e308/0/1e308/375/OK/\r\nU/window/A/\r\n", huge);
    const std::string program = generateCode(huge, "").program;
    EXPECT_NE(program.find("WindowWidth = 2184 : WindowHeight = 2184\r\n"), std::string::npos) << program;
    EXPECT_NE(program.find("button  #main.button1, \"OK\", [button1.click], UL, 2184, 0, 2184, 25\r\n"),
              std::string::npos)
        << program;

    // A control placed before the menu line moves down by the strip's height.
    Design moved;
    const DesignTextRead shifted = readDesignText(
        "0/0/0/0/0/0/\r\n7350/32767\r\nbutton/1/0/32767/10/10/B/\r\nMenu/File/\r\nU/window/A/\r\n", moved);
    EXPECT_EQ(moved.height, 32767);
    EXPECT_EQ(moved.controls.at(0).top, 32767);
    EXPECT_EQ(shifted.notes, (std::vector<std::string>{"Line 5: the top, 33112 with the menu bar, is taken as 32767: a "
                                                       "design holds -32768 to 32767 twips"}));

    Design colours;
    const DesignTextRead read = readDesignText(
        "2147483647/2147483648/-1e20/3.5/0/0/\r\n7350/4245\r\ngraphicbox/1/0/0/9/9/1e300/\r\nU/window/A/\r\n", colours);
    EXPECT_EQ(colours.foregroundColor, 2147483647);
    EXPECT_EQ(colours.backColor, 2147483647);
    EXPECT_EQ(colours.texteditorColor, -2147483648);
    EXPECT_EQ(colours.textboxColor, 4);
    EXPECT_EQ(colours.controls.at(0).backColor, 2147483647);
    EXPECT_EQ(read.notes,
              (std::vector<std::string>{
                  "Line 1: the colour 2147483648 is taken as 2147483647: a colour is a whole number from "
                  "-2147483648 to 2147483647",
                  "Line 1: the colour -1e20 is taken as -2147483648: a colour is a whole number from -2147483648 to "
                  "2147483647",
                  "Line 3: the colour 1e300 is taken as 2147483647: a colour is a whole number from -2147483648 to "
                  "2147483647"}));
}

TEST(DesignFileReader, ControlCharactersAreTakenOutOfEveryTextWithANote) {
    Design design;
    const DesignTextRead read = readDesignText(
        "0/0/0/0/0/0/\r\n7350/4595\r\nMenu/Fi\tle/Op\x01"
        "en/\r\npopupMenu/Cut\x1f/\r\n"
        "statictext/1/0/0/100/100/Evil\rbutton/2/0/0/10/10/X/\r\nbmpbutton/1/0/0/10/10/a\x02"
        "b.bmp/\r\n"
        "Win\x7f\x0b/win\x1b"
        "dow/Ari\x0c"
        "al/\r\n",
        design);
    EXPECT_EQ(design.menu(0, 0), "File");
    EXPECT_EQ(design.menu(0, 1), "Open");
    EXPECT_EQ(design.popupMenuTable[0], "Cut");
    ASSERT_EQ(design.controls.size(), 2u);
    EXPECT_EQ(design.controls[0].text, "Evilbutton/2/0/0/10/10/X");
    EXPECT_EQ(design.bmpButtonPictures[1], "ab.bmp");
    EXPECT_EQ(design.caption, "Win\x7f");  // DEL is no control character of the line structure
    EXPECT_EQ(design.winType, "window");
    EXPECT_EQ(design.fontName, "Arial");
    const std::string note = ": control characters (line breaks, tabs...) are taken out of its texts";
    EXPECT_EQ(read.notes, (std::vector<std::string>{"Line 3" + note, "Line 4" + note, "Line 5" + note, "Line 6" + note,
                                                    "Line 7" + note}));
}

TEST(DesignFileReader, NotesStopAfterAHundred) {
    std::string text = "0/0/0/0/0/0/\r\n7350/4245\r\n";
    for (int i = 1; i <= 200; ++i) text += "button/1/1e9/0/10/10/B/\r\n";
    Design design;
    const DesignTextRead read = readDesignText(text + "U/window/A/\r\n", design);
    ASSERT_EQ(read.notes.size(), 101u);
    EXPECT_EQ(read.notes.back(), "Line 103 and after: more values and texts are changed the same way");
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
