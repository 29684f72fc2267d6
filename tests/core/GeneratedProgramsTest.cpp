// Every program the generator writes must be sound Liberty BASIC: the
// fixtures' programs, and those of designs full of texts that a careless
// generator would let break out of their literals and labels.

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "GenerateChecked.h"
#include "LbChecker.h"
#include "TestData.h"
#include "designfile/DesignFileReader.h"
#include "model/WindowTypes.h"
#include "text/Cp1252.h"

namespace zrn {
namespace {

TEST(GeneratedPrograms, EveryFixtureIsSound) {
    bool programSeen = false;
    bool designSeen = false;
    for (const auto& entry : std::filesystem::directory_iterator(ZRN_TEST_DATA)) {
        const std::string name = entry.path().filename().string();
        SCOPED_TRACE(name);
        if (entry.path().extension() == ".bas") {
            programSeen = true;
            EXPECT_EQ(test::checkLibertyBasic(test::fixture(name)), std::vector<std::string>{});
        } else if (entry.path().extension() == ".zrn") {
            designSeen = true;
            Design design;
            readDesignText(cp1252ToUtf8(test::fixture(name)), design);
            test::generateChecked(design);
        }
    }
    EXPECT_TRUE(programSeen && designSeen);
}

TEST(GeneratedPrograms, LargestDesignIsSound) { test::generateChecked(test::largestDesign()); }

// Random designs whose every text is made of the characters that matter to
// a Liberty BASIC line, with item texts that repeat or leave no label.
class HostileDesigns {
public:
    explicit HostileDesigns(unsigned seed) : random_(seed) {}

    Design next() {
        Design design;
        design.caption = text();
        design.fontName = text();
        design.winType = kWindowTypes[below(kWindowTypes.size())];
        const size_t menus = below(kMenuCount + 1);
        for (size_t m = 0; m < menus; ++m) {
            const int column = static_cast<int>(m);
            design.menu(column, 0) = nonEmptyText();
            const size_t rows = below(kMenuRows);
            for (size_t r = 1; r <= rows; ++r) design.menu(column, static_cast<int>(r)) = item();
        }
        const size_t popupEntries = below(kPopupEntries + 1);
        // The popup menu starts with an item: a leading separator (or a text
        // "|", which the design file reads back as one) is a fault of its own.
        for (size_t i = 0; i < popupEntries; ++i) design.popupMenuTable[i] = i == 0 ? "P" + text() : item();
        for (auto& picture : design.bmpButtonPictures)
            if (below(2)) picture = text();
        const size_t controls = below(30);
        for (size_t i = 0; i < controls; ++i) {
            const auto kind = controlKinds()[below(kControlKindCount)].kind;
            // Now and then a control too far out to be placed.
            const float far = below(10) == 0 ? 40000.0f : 0.0f;
            design.controls.push_back(test::control(kind, static_cast<int>(1 + below(kMaxControlIndex)), far + twips(),
                                                    twips(), twips(), twips(), text()));
        }
        return design;
    }

private:
    size_t below(size_t bound) { return random_() % bound; }
    float twips() { return static_cast<float>(below(6000)); }

    std::string text() {
        static constexpr std::array<std::string_view, 24> kPieces{"\"", "\"", "\"\"", ":", "'", "[", "]", ",",
                                                                  "|",  "&",  " ",    ";", "(", ")", "$", "#",
                                                                  "_",  ".",  "-",    "é", "a", "Z", "0", "7"};
        std::string result;
        const size_t length = below(12);
        for (size_t i = 0; i < length; ++i) result += kPieces[below(kPieces.size())];
        return result;
    }

    std::string nonEmptyText() {
        std::string result = text();
        return result.empty() ? "\"" : result;
    }

    std::string item() {
        static constexpr std::array<std::string_view, 6> kRepeats{"Close", "Close2", "&Open", "1st", "...", "Save As"};
        switch (below(5)) {
            case 0:
                return kSeparatorItem;
            case 1:
            case 2:
                return std::string(kRepeats[below(kRepeats.size())]);
            default:
                return nonEmptyText();
        }
    }

    std::mt19937 random_;
};

TEST(GeneratedPrograms, HostileTextsStayInsideTheirLiterals) {
    HostileDesigns designs(20260315);
    for (int n = 0; n < 300; ++n) {
        SCOPED_TRACE("design " + std::to_string(n));
        const Design design = designs.next();
        const GeneratedOutput output = test::generateChecked(design);
        // The same texts as a design file from someone else brings them.
        Design reopened;
        readDesignText(output.designText, reopened);
        test::generateChecked(reopened);
    }
}

}  // namespace
}  // namespace zrn
