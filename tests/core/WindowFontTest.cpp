#include <gtest/gtest.h>

#include "codegen/GenerateCode.h"
#include "designfile/DesignFileReader.h"
#include "model/WindowFont.h"

namespace zrn {
namespace {

TEST(WindowFont, ReadsTheFontCommandsSpellingAndOlderPlainFaces) {
    struct Case {
        const char* name;
        WindowFont font;
        const char* written;  // fontName() of what was read
    };
    const Case cases[] = {
        {"Courier_New 10 italic bold", {"Courier New", 10, true, true, false, false}, "Courier_New 10 italic bold"},
        {"Arial 8", {"Arial", 8, false, false, false, false}, "Arial 8"},
        {"Times_New_Roman 12 strikeout underscore",
         {"Times New Roman", 12, false, false, true, true},
         "Times_New_Roman 12 underscore strikeout"},
        {"Arial bold", {"Arial", std::nullopt, true, false, false, false}, "Arial bold"},
        // Older files: a plain face, blanks and all.
        {"MS Sans Serif", {"MS Sans Serif", std::nullopt, false, false, false, false}, "MS_Sans_Serif"},
        {"Courier New", {"Courier New", std::nullopt, false, false, false, false}, "Courier_New"},
        // A face alone is never a size or a style.
        {"12", {"12", std::nullopt, false, false, false, false}, "12"},
        {"bold", {"bold", std::nullopt, false, false, false, false}, "bold"},
        {"", {"", std::nullopt, false, false, false, false}, ""},
    };
    for (const auto& c : cases) {
        const WindowFont read = WindowFont::read(c.name);
        EXPECT_EQ(read, c.font) << c.name;
        EXPECT_EQ(read.fontName(), c.written) << c.name;
    }
}

// The field goes into the font command as it is, and the design file keeps
// it through a save and a read.
TEST(WindowFont, TheProgramAndTheFileCarryTheSizeAndStyles) {
    Design design;
    design.fontName = WindowFont{"Courier New", 10, true, true, false, false}.fontName();
    const GeneratedOutput output = generateCode(design, "D");
    EXPECT_NE(output.program.find("\r\n#main \"font Courier_New 10 italic bold\"\r\n"), std::string::npos);
    Design read;
    readDesignText(output.designText + "\r\n", read);
    EXPECT_EQ(read.fontName, "Courier_New 10 italic bold");
}

}  // namespace
}  // namespace zrn
