// Programs the designer did not write: how they are told from generated
// ones, and that a save never writes over them; an empty program file is
// written as if missing.

#include <gtest/gtest.h>

#include <filesystem>

#include "FolderFixture.h"
#include "TestData.h"
#include "codegen/GenerateCode.h"
#include "codegen/ProgramBanner.h"
#include "designfile/SaveDesignFiles.h"
#include "merge/HandWrittenProgram.h"
#include "merge/ProgramToWrite.h"

namespace zrn {
namespace {

namespace fs = std::filesystem;
using Outcome = ProgramToWrite::Outcome;

const std::string kBannerLine = "'**** Generated using LB Brolan v1.0 - 12/1/2026 9:00:00 ****";

TEST(ProgramBanner, TheGeneratorsProgramsCarryIt) {
    EXPECT_TRUE(hasDesignerBanner(generateCode(test::fullerDesign(), "12/1/2026").program));
    EXPECT_TRUE(hasDesignerBanner(test::fixture("fuller.bas")));
    EXPECT_TRUE(hasDesignerBanner(kBannerLine));
}

TEST(ProgramBanner, CommentsAndBlankLinesMayComeBeforeIt) {
    EXPECT_TRUE(
        hasDesignerBanner("' my form, v2\r\n\r\n   \r\nREM kept in git\r\n" + kBannerLine + "\r\nnomainwin\r\n"));
    EXPECT_TRUE(hasDesignerBanner("' LF lines\n" + kBannerLine + "\n"));
    EXPECT_TRUE(hasDesignerBanner("\xEF\xBB\xBF" + kBannerLine + "\r\n"));
}

TEST(ProgramBanner, AProgramWrittenByHandHasNone) {
    EXPECT_FALSE(
        hasDesignerBanner(test::crlfLines({"' Stock list", "nomainwin", "open \"x\" for window as #w", "wait"})));
    // A generated program pasted below code is not the designer's program.
    EXPECT_FALSE(hasDesignerBanner("nomainwin\r\n" + kBannerLine + "\r\n"));
    EXPECT_FALSE(hasDesignerBanner("remark = 1\r\n" + kBannerLine + "\r\n"));
    EXPECT_FALSE(hasDesignerBanner("  " + kBannerLine + "\r\n"));
    EXPECT_FALSE(hasDesignerBanner("'**** Generated using LB Brolan\r\n"));
    EXPECT_FALSE(hasDesignerBanner(""));
}

TEST(ProgramBanner, AFileOfBlanksHoldsNoProgram) {
    EXPECT_TRUE(holdsNoProgram(""));
    EXPECT_TRUE(holdsNoProgram(" \r\n\t\n"));
    EXPECT_FALSE(holdsNoProgram("\r\nwait\r\n"));
    EXPECT_FALSE(holdsNoProgram("'"));
}

class ProgramBeside : public test::FolderFixture {
protected:
    ProgramToWrite save(const Design& design) {
        return programToWrite(path("form.bas"), path("form.zrn"), newProgram(design), Design{});
    }
    static std::string newProgram(const Design& design) {
        return fileBytesFor(generateCode(design, "12/15/2026 10:30:00").program);
    }
};

// Whatever design file lies beside it (here the one --import wrote for it).
TEST_F(ProgramBeside, AProgramWrittenByHandIsNeverWrittenOver) {
    const std::string handWritten =
        test::crlfLines({"' Notes", "nomainwin", "button #n.ok, \"OK\", [ok], UL, 5, 5, 40, 20",
                         "open \"Notes\" for window as #n", "wait", "[ok]", "end"});
    write("form.bas", handWritten);
    EXPECT_TRUE(isHandWrittenProgramFile(path("form.bas")));
    for (const bool designBeside : {false, true}) {
        if (designBeside) write("form.zrn", fileBytesFor(generateCode(test::fullerDesign(), "D").designText));
        const ProgramToWrite result = save(test::fullerDesign());
        EXPECT_EQ(result.outcome, Outcome::HandWritten) << designBeside;
        EXPECT_NE(result.reason.find("did not write"), std::string::npos) << result.reason;
        EXPECT_TRUE(result.program.empty());
    }
}

TEST_F(ProgramBeside, AGeneratedProgramIsNoHandWrittenOne) {
    write("form.bas", newProgram(test::fullerDesign()));
    EXPECT_FALSE(isHandWrittenProgramFile(path("form.bas")));
    EXPECT_FALSE(isHandWrittenProgramFile(path("missing.bas")));
    fs::create_directory(folder / "folder.bas");
    EXPECT_FALSE(isHandWrittenProgramFile(path("folder.bas")));
    write("empty.bas", "");
    EXPECT_FALSE(isHandWrittenProgramFile(path("empty.bas")));
}

// An empty program beside its design is no edit of the user's: the new
// program is written as if none were there.
TEST_F(ProgramBeside, AnEmptyProgramIsRegeneratedAsIfMissing) {
    for (const std::string empty : {"", "\r\n", "  \r\n\r\n"}) {
        write("form.zrn", fileBytesFor(generateCode(test::fullerDesign(), "D").designText));
        write("form.bas", empty);
        Design after = test::fullerDesign();
        after.controls[0].left = 900;
        const ProgramToWrite result = save(after);
        EXPECT_EQ(result.outcome, Outcome::Generated);
        EXPECT_EQ(result.program, newProgram(after));
        EXPECT_TRUE(result.conflicts.empty());
        // And with no design file beside it: nothing to ask about.
        fs::remove(folder / "form.zrn");
        EXPECT_EQ(save(after).outcome, Outcome::Generated);
    }
}

}  // namespace
}  // namespace zrn
