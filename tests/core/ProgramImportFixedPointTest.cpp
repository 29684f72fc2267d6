// The generator's own programs read back as the designs they came from: for
// the test designs and for random ones, generating the program, importing it
// and generating again gives the same program, and the import has nothing to
// report. So does the same program written the loose way people write
// Liberty BASIC. Both programs carry the same banner date, so they compare byte for
// byte; pixels come back as twips times 15, so programs are compared, not
// designs.

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "LooseProgram.h"
#include "TestData.h"
#include "codegen/GenerateCode.h"
#include "designfile/DesignFileReader.h"
#include "designfile/FileIo.h"
#include "model/MenuStrip.h"
#include "model/WindowTypes.h"
#include "programimport/ProgramImport.h"
#include "text/Cp1252.h"

namespace zrn {
namespace {

constexpr std::string_view kDate = "12/15/2026 11:00:00";

std::vector<std::string_view> linesOf(std::string_view text) {
    std::vector<std::string_view> lines;
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find("\r\n", start), text.size());
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

// "line N: expected <...> got <...>" for the first line that differs.
std::string firstDifference(std::string_view expected, std::string_view actual) {
    const auto wanted = linesOf(expected);
    const auto got = linesOf(actual);
    for (size_t i = 0; i < std::max(wanted.size(), got.size()); ++i) {
        const std::string_view want = i < wanted.size() ? wanted[i] : "(end of program)";
        const std::string_view have = i < got.size() ? got[i] : "(end of program)";
        if (want != have)
            return "line " + std::to_string(i + 1) + ": expected <" + std::string(want) + "> got <" +
                   std::string(have) + ">";
    }
    return "the same lines";
}

// Fails the running test, naming what was imported, unless text imports
// without notes and generates program again, byte for byte.
void expectImportsAs(const std::string& text, const std::string& program, const std::string& name) {
    const ProgramImport imported = importProgram(text, 0, Design{});
    ASSERT_TRUE(imported.imported) << name << ": " << imported.error;
    for (const auto& note : imported.notes) ADD_FAILURE() << name << ": " << importNoteText(note);
    const std::string again = generateCode(imported.design, kDate).program;
    EXPECT_TRUE(again == program) << name << ": " << firstDifference(program, again);
}

// The design's program, and three loose rewritings of it, import as itself.
void expectFixedPoint(const Design& design, const std::string& name) {
    const std::string program = generateCode(design, kDate).program;
    expectImportsAs(program, program, name);
    for (unsigned seed = 1; seed <= 3; ++seed) {
        const std::string loose = test::loosenProgram(program, seed);
        expectImportsAs(loose, program, name + ", loosened with seed " + std::to_string(seed) + ":\n" + loose);
    }
}

// The design files of the core and GUI tests, and the sample of the README's
// pictures.
std::vector<std::filesystem::path> designFixtures() {
    const std::filesystem::path core(ZRN_TEST_DATA);
    const std::filesystem::path sources = core.parent_path().parent_path().parent_path();
    std::vector<std::filesystem::path> files{sources / "docs" / "sample.zrn"};
    for (const auto& folder : {core, sources / "tests" / "gui" / "data"})
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            if (entry.path().extension() == ".zrn") files.push_back(entry.path());
    return files;
}

TEST(ProgramImportFixedPoint, TestDesigns) {
    expectFixedPoint(test::fullerDesign(), "the fuller design");
    expectFixedPoint(test::largestDesign(), "the largest design");
    const auto files = designFixtures();
    EXPECT_GE(files.size(), 5u);
    for (const auto& file : files) {
        const FileReadResult read = readFileBytes(file.string());
        ASSERT_TRUE(read.ok) << file << ": " << read.error;
        Design design;
        readDesignText(cp1252ToUtf8(read.bytes), design);
        expectFixedPoint(design, file.filename().string());
    }
}

// Designs as the designer makes them, at random: every kind of control with
// texts a user can type, named colours, positions and sizes across the
// 16-bit range, menus with separators and access keys, a popup menu, every
// window type, captions and font names.
class RandomDesigns {
public:
    explicit RandomDesigns(unsigned seed) : random_(seed) {}

    Design next() {
        Design design;
        design.caption = caption();
        design.fontName = pick(kFontNames);
        design.winType = std::string(pick(kWindowTypes));
        design.width = static_cast<float>(between(1500, 22500));
        design.height = static_cast<float>(between(1500, 18000));
        for (std::int32_t* color : {&design.backColor, &design.foregroundColor, &design.texteditorColor,
                                    &design.textboxColor, &design.comboboxColor, &design.listboxColor})
            *color = pick(namedColors()).value;
        if (oneIn(3)) design.handle = oneIn(2) ? "w" : "Order2";
        addMenus(design);
        addControls(design);
        return design;
    }

private:
    static constexpr std::array<std::string_view, 9> kFontNames{"MS Sans Serif",   "Arial",    "Courier New",
                                                                "Times New Roman", "Tahoma",   "Verdana",
                                                                "Comic Sans MS",   "Segoe UI", "Lucida Console"};

    int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    bool oneIn(int n) { return between(1, n) == 1; }
    template <typename Table>
    typename Table::value_type pick(const Table& table) {
        return table[static_cast<size_t>(between(0, static_cast<int>(table.size()) - 1))];
    }

    // Captions and control texts take whatever a user types, the characters
    // that mean something on a Liberty BASIC line included.
    std::string caption() {
        static constexpr std::array<std::string_view, 28> kPieces{
            "Save", "Name", "OK", "&Cancel", "total", " ", " ", "  ", "\"", ":", "'", ",", "[", "]",
            "|",    "&",    "_",  ";",       "(",     ")", "$", "#",  ".",  "/", "é", "ü", "0", "42"};
        std::string text;
        for (int n = between(0, 6); n > 0; --n) text += pick(kPieces);
        return text;
    }

    // Menu titles and items: no "/" or double quote, which the menu editors
    // refuse, and never just "|", which the design file reads as a separator.
    std::string menuText() {
        static constexpr std::array<std::string_view, 18> kPieces{"File", "Edit", "Open", "Save As", "E&xit", "&Help",
                                                                  "1st",  "...",  " ",    "&",       "&&",    "'",
                                                                  ":",    ",",    "[",    "]",       "-",     "ä"};
        std::string text;
        while (text.empty() || text == "|") {
            text.clear();
            for (int n = between(1, 3); n > 0; --n) text += pick(kPieces);
        }
        return text;
    }

    std::string item() { return oneIn(5) ? kSeparatorItem : menuText(); }

    void addMenus(Design& design) {
        const int menus = oneIn(3) ? 0 : between(1, kMenuCount);
        for (int m = 0; m < menus; ++m) {
            design.menu(m, 0) = menuText();
            for (int r = 1, rows = between(0, kMenuRows - 1); r <= rows; ++r) design.menu(m, r) = item();
        }
        // The strip takes its height and, as in the menu editor, widens a
        // window too narrow for the titles.
        if (design.hasMenuBar()) showMenu(design);
        if (oneIn(2)) return;
        for (int i = 0, entries = between(1, kPopupEntries); i < entries; ++i)
            design.popupMenuTable[static_cast<size_t>(i)] = i == 0 ? menuText() : item();
    }

    // Mostly inside the window, now and then anywhere in the 16-bit range
    // the program's pixels come from.
    float position(float windowSize) {
        if (oneIn(10)) return static_cast<float>(between(-32768, 32767));
        return static_cast<float>(between(-300, static_cast<int>(windowSize)));
    }

    float size(int fixedTwips) {
        if (fixedTwips) return static_cast<float>(fixedTwips);
        return static_cast<float>(oneIn(10) ? between(0, 32767) : between(15, 6000));
    }

    void addControls(Design& design) {
        std::array<int, kControlKindCount> used{};
        const float strip = design.menuStripShown ? kMenuStripTwips : 0;
        for (int n = between(0, 40); n > 0; --n) {
            const ControlKindInfo& info = pick(controlKinds());
            int& index = used[static_cast<size_t>(kindOrdinal(info.kind))];
            PlacedControl control = test::control(info.kind, ++index, position(design.width),
                                                  strip + position(design.height - strip), size(info.fixedWidthTwips),
                                                  size(info.fixedHeightTwips), info.hasCaption ? caption() : "");
            // The strip's 350 twips must not carry a top out of the range.
            control.top = std::min(control.top, 32767.0f);
            if (info.kind == ControlKind::GraphicBox) control.backColor = pick(namedColors()).value;
            if (info.kind == ControlKind::BmpButton && index < kBitmapSlots && !oneIn(4))
                design.bmpButtonPictures[static_cast<size_t>(index)] =
                    "C:\\Program Files\\My App\\bmp\\pic " + std::to_string(between(1, 99)) + ".bmp";
            // Names as a user gives them, never a running name's form.
            if (oneIn(3)) control.name = pick(kNameStems) + std::to_string(n);
            design.controls.push_back(std::move(control));
        }
    }

    static constexpr std::array<const char*, 5> kNameStems{"ok", "Total", "lstLeads", "x", "Cancel"};

    std::mt19937 random_;
};

TEST(ProgramImportFixedPoint, RandomDesigns) {
    constexpr unsigned kSeed = 20261215;
    RandomDesigns designs(kSeed);
    for (int n = 0; n < 300 && !testing::Test::HasFailure(); ++n)
        expectFixedPoint(designs.next(), "random design " + std::to_string(n) + " of seed " + std::to_string(kSeed));
}

}  // namespace
}  // namespace zrn
