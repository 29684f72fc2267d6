// The merge's own check of a program: what it counts as a label's
// definition, a branch and a control's declaration, and the problems a merge
// would add.

#include <gtest/gtest.h>

#include "TestData.h"
#include "codegen/GenerateCode.h"
#include "merge/ProgramCheck.h"

namespace zrn {
namespace {

using Names = std::set<std::string>;

TEST(ProgramCheck, AGeneratedProgramHasNoProblem) {
    for (const Design& design : {test::fullerDesign(), test::largestDesign()}) {
        const auto problems = programProblems(generateCode(design, "D").program);
        EXPECT_TRUE(problems.undefinedLabels.empty());
        EXPECT_TRUE(problems.labelsDefinedTwice.empty());
        EXPECT_TRUE(problems.controlsDeclaredTwice.empty());
    }
}

TEST(ProgramCheck, BranchesAnywhereInAStatementCount) {
    const auto problems = programProblems(test::crlfLines({
        "[start]", "if x > 1 then goto [big] else gosub [small]", "button #w.b, \"Go\", [go], UL, 1, 2, 3, 4",
        "a = 1 : goto [after]",
        "[start] : print \"two\"",  // a label alone in its statement defines it
        "[loose] print 1",          // not alone: a branch, as the checker reads it
    }));
    EXPECT_EQ(problems.undefinedLabels, (Names{"big", "small", "go", "after", "loose"}));
    EXPECT_EQ(problems.labelsDefinedTwice, (Names{"start"}));
}

TEST(ProgramCheck, CommentsAndStringsHoldNone) {
    const auto problems = programProblems(test::crlfLines({
        "' goto [nowhere]",
        "rem gosub [nowhere]",
        "x = 1 : REM [nowhere]",
        "notice \"Press [OK] to go on\"",
        "print \"[x]\" ' [y]",
        "remark = 1",
        "'ZRN kept: [dup]",
        "'ZRN kept: button #w.b, \"Go\", [dup], UL, 1, 2, 3, 4",
        "[dup]",
        "button #w.b, \"Go\", [dup], UL, 1, 2, 3, 4",
    }));
    EXPECT_TRUE(problems.undefinedLabels.empty());
    EXPECT_TRUE(problems.labelsDefinedTwice.empty());
    EXPECT_TRUE(problems.controlsDeclaredTwice.empty());
}

TEST(ProgramCheck, EventsRoutedByAWindowTextAreBranches) {
    const auto problems = programProblems(test::crlfLines({
        "#main \"trapclose [quit]\"",
        "print #main, \"when leftButtonDown [down]; when leftButtonUp\"",
        "#main.g \"when characterInput [typed]\"",
        "notice \"trapclose [not.a.branch]\"",  // no window: a text like any other
        "[down]",
    }));
    EXPECT_EQ(problems.undefinedLabels, (Names{"quit", "typed"}));
}

TEST(ProgramCheck, ControlsDeclaredTwice) {
    const auto problems = programProblems(test::crlfLines({
        "button  #main.button1, \"One\", [b], UL, 1, 2, 3, 4",
        "BUTTON #main.button1, \"Again\", [b], UL, 1, 2, 3, 4",
        "textbox #main.t, 1, 2, 3, 4 : textbox #main.t, 5, 6, 7, 8",
        "listbox #main.l, items$(), [b], 1, 2, 3, 4",
        "#main.l \"reload\"",  // a command, no declaration
        "[b]",
    }));
    EXPECT_EQ(problems.controlsDeclaredTwice, (Names{"main.button1", "main.t"}));
    EXPECT_TRUE(problems.undefinedLabels.empty());
}

TEST(ProgramCheck, LfLinesReadAsCrLfLines) {
    const auto problems = programProblems("[a]\n[a]\ngoto [b]");
    EXPECT_EQ(problems.labelsDefinedTwice, (Names{"a"}));
    EXPECT_EQ(problems.undefinedLabels, (Names{"b"}));
}

TEST(ProgramCheck, OnlyProblemsAddedAreNamed) {
    const ProgramProblems before{{"old"}, {"twice"}, {"main.b"}};
    EXPECT_EQ(problemsAdded(before, before), "");
    EXPECT_EQ(problemsAdded(before, ProgramProblems{{"old", "a", "b"}, {"twice"}, {"main.b"}}),
              "it would branch to [a] and [b], which it does not define");
    EXPECT_EQ(problemsAdded(before, ProgramProblems{{"c"}, {"twice", "x", "y", "z"}, {"main.b", "main.c"}}),
              "it would branch to [c], which it does not define, define [x], [y] and [z] twice and declare the "
              "control #main.c twice");
    EXPECT_EQ(problemsAdded(ProgramProblems{}, ProgramProblems{{}, {"x"}, {}}), "it would define [x] twice");
    EXPECT_EQ(problemsAdded(ProgramProblems{}, ProgramProblems{{}, {}, {"w.a", "w.b"}}),
              "it would declare the controls #w.a and #w.b twice");
}

}  // namespace
}  // namespace zrn
