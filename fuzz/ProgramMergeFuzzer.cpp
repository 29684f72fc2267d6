// libFuzzer target: any bytes, taken as a program the user edited, merge
// with the fuller example design's programs without a crash, a leak or
// undefined behaviour. With the design unchanged the merge gives the user's
// program back exactly (with CR LF line ends and the new banner date); with
// the design changed every line of the merge still ends in CR LF. No merged
// program fails the Liberty BASIC checker on a label or a control declared
// twice: each label the checker finds undefined or defined twice there, and
// each control declared twice, was already so in the user's program (as the
// merge's own check, which sees all the checker sees and more, reads that
// program), and a program the checker passes merges into one it passes as
// to these. Where the designer's version of lines wins, the user's lines
// stay above it as comments. The same holds when the design's controls were
// reordered and renamed and the user's references renamed first.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "LbChecker.h"

#include "TestData.h"
#include "codegen/GenerateCode.h"
#include "designfile/SaveDesignFiles.h"
#include "codegen/ProgramBanner.h"
#include "merge/ProgramCheck.h"
#include "merge/ProgramMerge.h"
#include "model/ReferenceRenames.h"
#include "model/NameChanges.h"

namespace {

using zrn::kBannerDatePrefix;

std::string programOf(const zrn::Design& design, std::string_view date) {
    return zrn::fileBytesFor(zrn::generateCode(design, date).program);
}

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

// What the merge compares: CR LF lines, one after the last, and the first
// banner date line replaced by dateLine.
std::string comparable(std::string_view edited, std::string_view dateLine) {
    std::string text;
    for (size_t i = 0; i < edited.size(); ++i) {
        if (edited[i] == '\n' && (i == 0 || edited[i - 1] != '\r')) text += '\r';
        text += edited[i];
    }
    if (!text.empty() && text.back() != '\n') text += "\r\n";
    for (size_t start = 0; start < text.size();) {
        const size_t end = text.find('\n', start) + 1;
        if (std::string_view(text).substr(start).starts_with(kBannerDatePrefix))
            return text.replace(start, end - start, dateLine);
        start = end;
    }
    return text;
}

bool everyLineEndsInCrLf(const std::string& text) {
    for (size_t lf = text.find('\n'); lf != std::string::npos; lf = text.find('\n', lf + 1))
        if (lf == 0 || text[lf - 1] != '\r') return false;
    return text.empty() || text.back() == '\n';
}

// The checker's problems of the kinds a merge can bring about: "line N:
// [name] is never defined", "line N: [name] defined again (first on line
// M)" and "line N: control #handle declared twice"; other tells whether it
// found any other.
zrn::ProgramProblems checkersProblems(std::string_view program, bool& other) {
    zrn::ProgramProblems problems;
    other = false;
    for (const auto& problem : zrn::test::checkLibertyBasic(program)) {
        const size_t label = problem.find(": [");
        const size_t control = problem.find(": control #");
        if (label != std::string::npos && problem.ends_with("] is never defined"))
            problems.undefinedLabels.insert(problem.substr(label + 3, problem.rfind("] is never defined") - label - 3));
        else if (label != std::string::npos && problem.find("] defined again (first on line ") != std::string::npos)
            problems.labelsDefinedTwice.insert(
                problem.substr(label + 3, problem.rfind("] defined again (first on line ") - label - 3));
        else if (control != std::string::npos && problem.ends_with(" declared twice"))
            problems.controlsDeclaredTwice.insert(problem.substr(
                control + 11, problem.size() - control - 11 - std::string_view(" declared twice").size()));
        else
            other = true;
    }
    return problems;
}

bool hasNone(const zrn::ProgramProblems& problems) {
    return problems.undefinedLabels.empty() && problems.labelsDefinedTwice.empty() &&
           problems.controlsDeclaredTwice.empty();
}

void checkProblems(const std::string& merged, const std::string& user) {
    bool userHasOther = false, mergedHasOther = false;
    const auto checkers = checkersProblems(merged, mergedHasOther);
    const auto usersByChecker = checkersProblems(user, userHasOther);
    const auto usersOwn = zrn::programProblems(user);
    for (const auto& name : checkers.undefinedLabels)
        if (!usersOwn.undefinedLabels.contains(name)) fail("the merged program branches to a label it lacks");
    for (const auto& name : checkers.labelsDefinedTwice)
        if (!usersOwn.labelsDefinedTwice.contains(name)) fail("the merged program defines a label twice");
    for (const auto& handle : checkers.controlsDeclaredTwice)
        if (!usersOwn.controlsDeclaredTwice.contains(handle)) fail("the merged program declares a control twice");
    if (!userHasOther && hasNone(usersByChecker) && hasNone(usersOwn) && !hasNone(checkers))
        fail("a program the checker passes merged into one it refuses");
}

// Settled for the designer, the user's lines stand right above the
// designer's, each as a comment.
void checkKeptLines(const std::string& merged, const std::vector<zrn::MergeConflict>& conflicts) {
    std::vector<std::string_view> lines;
    for (size_t start = 0; start < merged.size();) {
        const size_t end = merged.find("\r\n", start);
        lines.push_back(std::string_view(merged).substr(start, end - start));
        start = end + 2;
    }
    for (const auto& conflict : conflicts) {
        if (conflict.line < 1) fail("a conflict without its line");
        if (conflict.settled != zrn::MergeConflict::Settled::ForDesigner) continue;
        const size_t first = static_cast<size_t>(conflict.line) - 1;
        if (first + conflict.userLines.size() + conflict.designerLines.size() > lines.size())
            fail("a conflict's lines lie beyond the program");
        for (size_t i = 0; i < conflict.userLines.size(); ++i)
            if (lines[first + i] != "'ZRN kept: " + conflict.userLines[i]) fail("a line of the user's was dropped");
        for (size_t i = 0; i < conflict.designerLines.size(); ++i)
            if (lines[first + conflict.userLines.size() + i] != conflict.designerLines[i])
                fail("the designer's lines are not below the user's");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const zrn::Design before = zrn::test::fullerDesign();
    static const std::string base = programOf(before, "12/1/2026 9:00:00");
    static const std::string unchanged = programOf(before, "12/15/2026 10:30:00");
    static const std::string changed = [] {
        zrn::Design after = zrn::test::fullerDesign();
        after.controls[0].left += 300;
        after.controls[0].text = "Go";
        after.menu(0, 1) = "Open";
        after.controls.push_back(zrn::test::control(zrn::ControlKind::Button, 2, 600, 2800, 1695, 495, "Two"));
        return programOf(after, "12/15/2026 10:30:00");
    }();
    const std::string_view edited(reinterpret_cast<const char*>(data), size);
    static const std::string dateLine = [] {
        const size_t at = unchanged.find(kBannerDatePrefix);
        return unchanged.substr(at, unchanged.find('\n', at) + 1 - at);
    }();
    const std::string expected = comparable(edited, dateLine);
    // A NUL byte in the old banner date line goes with it.
    const bool binary = expected.find('\0') != std::string::npos;

    const auto same = zrn::mergeProgram(base, edited, unchanged);
    if (same.ok == binary) fail(binary ? "a binary program was merged" : "a text program was not merged");
    // Only the sections the program branches to and lacks may come back, at the end.
    if (same.ok && (!same.program.starts_with(expected) || (same.restoredLabels.empty() && same.program != expected) ||
                    !same.conflicts.empty()))
        fail("merging with an unchanged design changed the user's program");

    const auto merged = zrn::mergeProgram(base, edited, changed);
    // A merge that would break the program's labels or controls is refused.
    const bool refused = !merged.ok && merged.error.starts_with("the merged program would not run");
    if (merged.ok == binary && !refused) fail("the changed design's merge did not go as the unchanged one's");
    if (!merged.ok) return 0;
    if (!everyLineEndsInCrLf(merged.program)) fail("a merged line does not end in CR LF");
    checkKeptLines(merged.program, merged.conflicts);
    checkProblems(merged.program, expected);

    // The design's controls reordered and renamed since: the references are
    // renamed in the user's program and the base before the merge, which
    // holds to the same rules.
    static const zrn::Design reordered = [] {
        zrn::Design after = zrn::test::fullerDesign();
        std::swap(after.controls[0], after.controls[1]);
        after.controls[1].name = "go";
        after.handle = "form";
        return after;
    }();
    static const zrn::NameChanges changes = zrn::nameChangesSince(zrn::savedNamesOf(before), reordered);
    static const std::string renamedBase = zrn::withNamesChanged(base, changes);
    const std::string renamedUser = zrn::withNamesChanged(edited, changes);
    const auto followed = zrn::mergeProgram(renamedBase, renamedUser, programOf(reordered, "12/15/2026 10:30:00"));
    if (!followed.ok) return 0;
    if (!everyLineEndsInCrLf(followed.program)) fail("a line merged after renaming does not end in CR LF");
    checkKeptLines(followed.program, followed.conflicts);
    checkProblems(followed.program, comparable(renamedUser, dateLine));
    return 0;
}
