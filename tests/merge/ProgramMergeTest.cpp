// Saving over a program the user edited, with real files: the program as
// generated from the design beside it and then edited, the design changed,
// and what the save is to write.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <sstream>

#include "FolderFixture.h"
#include "TestData.h"
#include "codegen/GenerateCode.h"
#include "designfile/SaveDesignFiles.h"
#include "merge/ConflictReport.h"
#include "merge/ProgramMerge.h"
#include "merge/ProgramToWrite.h"

namespace zrn {
namespace {

namespace fs = std::filesystem;
using Settled = MergeConflict::Settled;
using Outcome = ProgramToWrite::Outcome;

// Replaces the first occurrence of find, which must be there; an empty find
// appends at the end.
struct Edit {
    std::string find;
    std::string replace;
};

std::string edited(std::string text, const std::vector<Edit>& edits) {
    for (const auto& edit : edits) {
        if (edit.find.empty()) {
            text += edit.replace;
            continue;
        }
        const auto at = text.find(edit.find);
        if (at == std::string::npos) throw std::runtime_error("not in the program: " + edit.find);
        text.replace(at, edit.find.size(), edit.replace);
    }
    return text;
}

std::string program(const Design& design, std::string_view date) {
    return fileBytesFor(generateCode(design, date).program);
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

class ProgramFiles : public test::FolderFixture {
protected:
    // The files a first save of design left, the program then edited.
    void saveThenEdit(const Design& design, const std::vector<Edit>& edits) {
        write("form.zrn", fileBytesFor(generateCode(design, "12/1/2026 9:00:00").designText));
        write("form.bas", edited(program(design, "12/1/2026 9:00:00"), edits));
    }
    ProgramToWrite saveAgain(const Design& design) {
        return programToWrite((folder / "form.bas").string(), (folder / "form.zrn").string(),
                              program(design, "12/15/2026 10:30:00"), Design{});
    }
};

const std::string kButton1Stub = "[button1.click]\r\n'Place your code here\r\n";
const std::string kButton1Code = "[button1.click]\r\nnotice \"Hello\"\r\nname$ = \"World\"\r\n";
const std::string kPopupLine = "popupMenu \"Cut\", [Cutclick], \"Paste\", [Pasteclick]";
const std::string kUsersPopupLine = kPopupLine + ", |, \"Undo\", [Cutclick]";

struct KeptCase {
    const char* name;
    std::function<Design()> before;
    std::vector<Edit> userEdits;
    std::function<void(Design&)> change;
    // The merge is the new program with these edits; the user's own edits
    // when none are given.
    std::optional<std::vector<Edit>> expectedEdits;
    // Each conflict: how it was settled and the user's first line there.
    std::vector<std::pair<Settled, std::string>> conflicts;
};

void PrintTo(const KeptCase& c, std::ostream* out) { *out << c.name; }

Design twoButtons() {
    Design design = test::fullerDesign();
    design.controls.push_back(test::control(ControlKind::Button, 2, 2600, 950, 1695, 495, "Button2"));
    return design;
}

const KeptCase kKeptCases[] = {
    {"handler kept when a button is added",
     test::fullerDesign,
     {{kButton1Stub, kButton1Code}},
     [](Design& d) { d.controls.push_back(test::control(ControlKind::Button, 2, 600, 2800, 1695, 495, "Go")); },
     std::nullopt,
     {}},
    {"handler kept when its control moves",
     test::fullerDesign,
     {{kButton1Stub, kButton1Code}},
     [](Design& d) { d.controls[0].left = 900; },
     std::nullopt,
     {}},
    {"handler kept when its caption changes",
     test::fullerDesign,
     {{kButton1Stub, kButton1Code}},
     [](Design& d) { d.controls[0].text = "Press me"; },
     std::nullopt,
     {}},
    {"unedited handler of a deleted control goes",
     twoButtons,
     {{kButton1Stub, kButton1Code}},
     [](Design& d) { d.controls.pop_back(); },
     std::nullopt,
     {}},
    {"edited handler of a deleted control stays",
     twoButtons,
     {{"[button2.click]\r\n'Place your code here\r\n", "[button2.click]\r\nprint \"two\"\r\n"}},
     [](Design& d) { d.controls.pop_back(); },
     std::vector<Edit>{{"selected$\"\r\nWait\r\n\r\n",
                        "selected$\"\r\nWait\r\n\r\n[button2.click]\r\nprint \"two\"\r\nWait\r\n\r\n"}},
     {{Settled::ForUser, "[button2.click]"}}},
    {"lines after Open and subs at the end stay",
     test::fullerDesign,
     {{"#main \"trapclose [quit]\"\r\n", "#main \"trapclose [quit]\"\r\n#main.listbox1 \"reload\"\r\n"},
      {"", "sub Greet who$\r\n    notice \"Hello \"; who$\r\nend sub\r\n"}},
     [](Design& d) { d.controls.push_back(test::control(ControlKind::Button, 2, 600, 2800, 1695, 495, "Go")); },
     std::nullopt,
     {}},
    // Both add a line after the trapclose line: the designer's comes first.
    {"lines added where the designer adds lines",
     [] {
         Design d = test::fullerDesign();
         d.popupMenuTable = {};
         return d;
     },
     {{"#main \"trapclose [quit]\"\r\n", "#main \"trapclose [quit]\"\r\n#main.listbox1 \"reload\"\r\n"}},
     [](Design& d) { d.popupMenuTable = test::fullerDesign().popupMenuTable; },
     std::vector<Edit>{{"[popupMenu]\"\r\n", "[popupMenu]\"\r\n#main.listbox1 \"reload\"\r\n"}},
     {}},
    // The user's line stays right above the designer's, as a comment.
    {"a statement both changed is the designer's",
     test::fullerDesign,
     {{"\"Button1\", [button1.click], UL, 40, 40", "\"Go!\", [button1.click], UL, 40, 40"},
      {kButton1Stub, kButton1Code}},
     [](Design& d) { d.controls[0].left = 900; },
     std::vector<Edit>{{kButton1Stub, kButton1Code},
                       {"button  #main.button1, \"Button1\"",
                        "'ZRN kept: button  #main.button1, \"Go!\", [button1.click], UL, 40, 40, 113, 33\r\n"
                        "button  #main.button1, \"Button1\""}},
     {{Settled::ForDesigner, "button  #main.button1, \"Go!\", [button1.click], UL, 40, 40, 113, 33"}}},
    // The renamed item's label and the user's code beside it are both kept.
    {"a renamed menu item keeps the code under its new label",
     test::fullerDesign,
     {{"[Newclick]\r\n'Place your code here\r\n", "[Newclick]\r\ngosub [clear]\r\n"}},
     [](Design& d) { d.menu(0, 1) = "Open"; },
     std::vector<Edit>{{"[Openclick]\r\n'Place your code here\r\n", "[Openclick]\r\ngosub [clear]\r\n"}},
     {}},
    {"a handler line both changed is the user's",
     test::fullerDesign,
     {{kPopupLine, kUsersPopupLine}},
     [](Design& d) { d.popupMenuTable[2] = "Copy"; },
     std::vector<Edit>{{kPopupLine + ", \"Copy\", [Copyclick]", kUsersPopupLine}},
     {{Settled::ForUser, kUsersPopupLine}}},
};

class KeptCode : public ProgramFiles, public ::testing::WithParamInterface<KeptCase> {};

TEST_P(KeptCode, MergedAsExpected) {
    const KeptCase& c = GetParam();
    const Design before = c.before();
    saveThenEdit(before, c.userEdits);
    Design after = before;
    c.change(after);
    const ProgramToWrite result = saveAgain(after);
    ASSERT_EQ(result.outcome, Outcome::Merged) << result.reason;
    const std::string expected = edited(program(after, "12/15/2026 10:30:00"), c.expectedEdits.value_or(c.userEdits));
    EXPECT_EQ(result.program, expected);
    ASSERT_EQ(result.conflicts.size(), c.conflicts.size());
    const auto lines = linesOf(result.program);
    for (size_t i = 0; i < c.conflicts.size(); ++i) {
        const MergeConflict& conflict = result.conflicts[i];
        EXPECT_EQ(conflict.settled, c.conflicts[i].first);
        ASSERT_FALSE(conflict.userLines.empty());
        EXPECT_EQ(conflict.userLines.front(), c.conflicts[i].second);
        // Settled for the designer, the user's lines come first, as comments.
        std::vector<std::string> kept;
        if (conflict.settled == Settled::ForDesigner) {
            for (const auto& line : conflict.userLines) kept.push_back("'ZRN kept: " + line);
            kept.insert(kept.end(), conflict.designerLines.begin(), conflict.designerLines.end());
        } else {
            kept = conflict.userLines;
        }
        ASSERT_GE(conflict.line, 1);
        ASSERT_LE(static_cast<size_t>(conflict.line) + kept.size() - 1, lines.size());
        for (size_t k = 0; k < kept.size(); ++k) EXPECT_EQ(lines[static_cast<size_t>(conflict.line) - 1 + k], kept[k]);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, KeptCode, ::testing::ValuesIn(kKeptCases), [](const auto& info) {
    std::string name = info.param.name;
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
});

TEST_F(ProgramFiles, AnUneditedProgramIsReplacedByteForByte) {
    const Design before = test::fullerDesign();
    saveThenEdit(before, {});
    Design after = before;
    after.controls[0].top = 1400;
    const ProgramToWrite result = saveAgain(after);
    EXPECT_EQ(result.outcome, Outcome::Generated);
    EXPECT_EQ(result.program, program(after, "12/15/2026 10:30:00"));
    EXPECT_TRUE(result.conflicts.empty());
}

TEST_F(ProgramFiles, NoProgramYetGivesTheNewOne) {
    const ProgramToWrite result = saveAgain(test::fullerDesign());
    EXPECT_EQ(result.outcome, Outcome::Generated);
    EXPECT_EQ(result.program, program(test::fullerDesign(), "12/15/2026 10:30:00"));
}

TEST_F(ProgramFiles, AProgramWithoutItsDesignCannotBeMerged) {
    saveThenEdit(test::fullerDesign(), {{kButton1Stub, kButton1Code}});
    fs::remove(folder / "form.zrn");
    const ProgramToWrite result = saveAgain(test::fullerDesign());
    EXPECT_EQ(result.outcome, Outcome::NoDesignBeside);
    EXPECT_NE(result.reason.find("no design file"), std::string::npos) << result.reason;
}

TEST_F(ProgramFiles, AnEditorsBareLineFeedsAreNoEdit) {
    const Design design = test::fullerDesign();
    saveThenEdit(design, {{kButton1Stub, kButton1Code}});
    std::string lf = program(design, "12/1/2026 9:00:00");
    lf = edited(lf, {{kButton1Stub, kButton1Code}});
    std::erase(lf, '\r');
    write("form.bas", lf);
    const ProgramToWrite result = saveAgain(design);
    ASSERT_EQ(result.outcome, Outcome::Merged);
    EXPECT_EQ(result.program, edited(program(design, "12/15/2026 10:30:00"), {{kButton1Stub, kButton1Code}}));
}

TEST_F(ProgramFiles, AProgramThatIsNoTextIsNotMerged) {
    saveThenEdit(test::fullerDesign(), {{kButton1Stub, std::string("[button1.click]\r\n\0\r\n", 20)}});
    const ProgramToWrite result = saveAgain(test::fullerDesign());
    EXPECT_EQ(result.outcome, Outcome::Failed);
    EXPECT_NE(result.reason.find("NUL"), std::string::npos) << result.reason;
}

TEST_F(ProgramFiles, AFolderInPlaceOfTheProgramIsNotMerged) {
    fs::create_directory(folder / "form.bas");
    const ProgramToWrite result = saveAgain(test::fullerDesign());
    EXPECT_EQ(result.outcome, Outcome::Failed);
}

// Lines of the user's that look like conflict markers stay lines.
TEST(ProgramMerge, MarkerLikeLinesAreTheUsers) {
    const Design design = test::fullerDesign();
    const std::string base = program(design, "D");
    const std::string markers = "'<<<<<<<<<<<<\r\n'=======\r\n<<<<<<< x\r\n=======\r\n>>>>>>> y\r\n";
    const std::string user = edited(base, {{kButton1Stub, kButton1Stub + markers}, {"\"Button1\", [b", "\"Go!\", [b"}});
    Design after = design;
    after.controls[0].text = "Go";
    const auto result = mergeProgram(base, user, program(after, "D"));
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(result.conflicts.size(), 1u);
    EXPECT_EQ(result.program,
              edited(program(after, "D"),
                     {{kButton1Stub, kButton1Stub + markers},
                      {"button  #main.button1, \"Go\"",
                       "'ZRN kept: button  #main.button1, \"Go!\", [button1.click], UL, 40, 40, 113, 33\r\n"
                       "button  #main.button1, \"Go\""}}));
}

// Hundreds of identical stubs must not throw the merge off: every edited
// section of the largest design keeps its code.
TEST(ProgramMerge, EveryEditedSectionOfTheLargestDesignStays) {
    const auto withCode = [](std::string text) {
        const std::string stub = "'Place your code here\r\n";
        size_t at = 0;
        for (int i = 0; i < 200; ++i) {
            at = text.find(stub, at);
            const std::string code = "print " + std::to_string(i) + "\r\n";
            text.replace(at, stub.size(), code);
            at += code.size();
        }
        return text;
    };
    const Design before = test::largestDesign();
    Design after = before;
    after.controls[0].left += 300;
    after.controls[10].text = "Renamed";
    after.controls.pop_back();
    const auto result = mergeProgram(program(before, "D"), withCode(program(before, "D")), program(after, "D"));
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_TRUE(result.conflicts.empty());
    EXPECT_EQ(result.program, withCode(program(after, "D")));
}

// Where the designer's version wins, every line of the user's version stays
// in the program, right above it, and the report lists them all.
TEST(ProgramMerge, EveryLineTheDesignerWonOverStaysAsAComment) {
    const Design design = test::fullerDesign();
    const std::string base = program(design, "D");
    // Ten lines of the user's where the designer's window size stands.
    std::vector<Edit> usersEdit{{"WindowWidth = 490 : WindowHeight = 306\r\n", ""}};
    for (int i = 0; i < 10; ++i) usersEdit[0].replace += "WindowWidth = " + std::to_string(500 + i) + "\r\n";
    const std::string user = edited(base, usersEdit);
    Design after = design;
    after.width += 300;
    const std::string generated = program(after, "D");
    ASSERT_EQ(generated.find("WindowWidth = 490 :"), std::string::npos) << "the design's width must change";
    const auto result = mergeProgram(base, user, generated);
    ASSERT_TRUE(result.ok) << result.error;
    ASSERT_EQ(result.conflicts.size(), 1u);
    EXPECT_EQ(result.conflicts[0].settled, Settled::ForDesigner);
    std::string comments;
    for (int i = 0; i < 10; ++i) comments += "'ZRN kept: WindowWidth = " + std::to_string(500 + i) + "\r\n";
    EXPECT_NE(result.program.find(comments + "WindowWidth = "), std::string::npos) << result.program;
    const auto report = conflictReportLines(result.conflicts);
    std::string all;
    for (const auto& line : report) all += line + "\n";
    EXPECT_NE(all.find("as comments that begin with \"'ZRN kept: \""), std::string::npos) << all;
    for (int i = 0; i < 10; ++i)
        EXPECT_NE(all.find("    WindowWidth = " + std::to_string(500 + i) + "\n"), std::string::npos) << all;
    EXPECT_EQ(all.find("more"), std::string::npos) << all;
}

// A save that failed half way left the program of a newer design beside an
// older design file: the merge's base is wrong, and it would write button
// statements and handlers twice. It is refused, and nothing written.
TEST_F(ProgramFiles, AMergeWithTheWrongBaseIsRefused) {
    Design older = test::fullerDesign();
    older.controls.clear();
    older.menuTable = {};
    write("form.zrn", fileBytesFor(generateCode(older, "12/1/2026 9:00:00").designText));
    Design newer = test::fullerDesign();
    newer.controls.push_back(test::control(ControlKind::Button, 2, 600, 2800, 1695, 495, "Two"));
    write("form.bas", program(newer, "12/1/2026 9:05:00"));
    // Saved again with one more control, or with a control moved.
    Design more = newer;
    more.controls.push_back(test::control(ControlKind::CheckBox, 1, 600, 3400, 1695, 495, "Three"));
    ProgramToWrite result = saveAgain(more);
    EXPECT_EQ(result.outcome, Outcome::Failed);
    EXPECT_EQ(result.reason,
              "the code in it could not be merged: the merged program would not run: it would "
              "define [button1.click], [button2.click] and [listbox1.click] twice and declare the "
              "controls #main.button1, #main.button2 and #main.listbox1 twice");
    Design moved = newer;
    moved.controls[0].left = 900;
    result = saveAgain(moved);
    EXPECT_EQ(result.outcome, Outcome::Failed);
    EXPECT_EQ(result.reason,
              "the code in it could not be merged: the merged program would not run: it would "
              "declare the controls #main.button1, #main.button2 and #main.listbox1 twice");
}

// Labels the user's program already lacked are the user's business: the
// merge keeps them as they were and is not refused for them.
TEST(ProgramMerge, LabelProblemsOfTheUsersOwnAreNoReasonToRefuse) {
    const Design design = test::fullerDesign();
    const std::string base = program(design, "D");
    const std::string user = edited(base, {{kButton1Stub, "[button1.click]\r\ngoto [later]\r\n"}});
    Design after = design;
    after.controls[0].left = 900;
    const auto result = mergeProgram(base, user, program(after, "D"));
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_NE(result.program.find("goto [later]"), std::string::npos);
}

// The user's program branched to a label in the lines the designer
// generates, and the designer's change takes it away: refused.
TEST(ProgramMerge, AMergeThatWouldBranchToAMissingLabelIsRefused) {
    const Design design = test::fullerDesign();
    const std::string base = program(design, "D");
    const std::string user = edited(base, {{kButton1Stub, "[button1.click]\r\ngosub [Cutclick]\r\n"}});
    Design after = design;
    after.popupMenuTable = {};
    const auto generated = program(after, "D");
    ASSERT_EQ(generated.find("[Cutclick]"), std::string::npos);
    const auto result = mergeProgram(base, user, generated);
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find("would branch to [Cutclick], which it does not define"), std::string::npos)
        << result.error;
}

// A section the user removed while the program still branches to it: the
// designer's stub comes back at the end, byte for byte, and is reported.
TEST(ProgramMerge, ARemovedSectionThatIsStillBranchedToComesBack) {
    Design design;
    design.controls = {test::control(ControlKind::CheckBox, 1, 300, 300, 1500, 300, "Agree")};
    const std::string base = program(design, "D");
    const std::string reset = "[checkbox1.reset]\r\n'Place your code here\r\nWait\r\n\r\n";
    const std::string user = edited(base, {{reset, ""}});
    Design after = design;
    after.controls[0].left = 600;
    const auto result = mergeProgram(base, user, program(after, "D"));
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(result.restoredLabels, std::vector<std::string>{"checkbox1.reset"});
    EXPECT_EQ(result.program, edited(user, {{", 20, 20, 100, 20", ", 40, 20, 100, 20"}, {"", reset}}));

    // Unchanged design, same answer; a label the user removed with its branch stays away.
    EXPECT_EQ(mergeProgram(base, user, base).restoredLabels, std::vector<std::string>{"checkbox1.reset"});
    const std::string withoutBoth = edited(user, {{", [checkbox1.reset], ", ", [checkbox1.click], "}});
    const auto kept = mergeProgram(base, withoutBoth, base);
    ASSERT_TRUE(kept.ok) << kept.error;
    EXPECT_TRUE(kept.restoredLabels.empty());
    EXPECT_EQ(kept.program.find("[checkbox1.reset]"), std::string::npos);
}

// A section that ends without "Wait" comes back alone, not with the
// sections the generated program has after it.
TEST(ProgramMerge, ARemovedQuitSectionComesBackAlone) {
    const Design design = test::fullerDesign();
    const std::string base = program(design, "D");
    const std::string quit = "[quit]\r\nclose #main : END\r\n\r\n";
    ASSERT_NE(base.find(quit + "["), std::string::npos);
    const std::string user = edited(base, {{quit, ""}});
    const auto result = mergeProgram(base, user, base);
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(result.restoredLabels, std::vector<std::string>{"quit"});
    EXPECT_EQ(result.program, edited(user, {{"", quit}}));
}

// Only handler sections come back: the set-up section declares the
// controls, which the program does already.
TEST(ProgramMerge, ASetUpSectionNeverComesBack) {
    const Design design = test::fullerDesign();
    const std::string base = program(design, "D");
    const std::string user = edited(base, {{"[ControlSetup]\r\nMenu", "[ControlSetup]Menu"}});
    const auto result = mergeProgram(base, user, base);
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_TRUE(result.restoredLabels.empty());
    EXPECT_EQ(result.program, user);
}

// The popup menu's section names its items' sections: removed together,
// all come back, and nothing the program lacks is left behind.
TEST(ProgramMerge, ARestoredSectionBringsBackTheSectionsItBranchesTo) {
    const Design design = test::fullerDesign();
    const std::string base = program(design, "D");
    const auto sectionOf = [&base](const std::string& label) {
        const size_t start = base.find("\r\n[" + label + "]\r\n") + 2;
        return base.substr(start, base.find("\r\n\r\n", start) + 4 - start);
    };
    const std::string popup = sectionOf("popupMenu");
    const std::string cut = sectionOf("Cutclick");
    ASSERT_NE(popup.find("[Cutclick]"), std::string::npos);
    const std::string user = edited(base, {{popup, ""}, {cut, ""}});
    const auto result = mergeProgram(base, user, base);
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(result.restoredLabels, (std::vector<std::string>{"popupMenu", "Cutclick"}));
    EXPECT_EQ(result.program, user + popup + cut);
}

}  // namespace
}  // namespace zrn
