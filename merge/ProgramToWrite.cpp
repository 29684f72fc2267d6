#include "ProgramToWrite.h"

#include "HandWrittenProgram.h"
#include "ProgramMerge.h"
#include "codegen/GenerateCode.h"
#include "codegen/ProgramBanner.h"
#include "designfile/DesignFileReader.h"
#include "designfile/FileIo.h"
#include "designfile/SaveDesignFiles.h"

namespace zrn {

ProgramToWrite programToWrite(const std::string& codePath, const std::string& designPath,
                              const std::string& newProgram, const Design& readOnto) {
    using Outcome = ProgramToWrite::Outcome;
    ProgramToWrite plan;
    const FileReadResult existing = readFileBytes(codePath);
    if (existing.ok && isHandWrittenProgram(existing.bytes)) {
        plan.outcome = Outcome::HandWritten;
        plan.reason = kHandWrittenProgram;
        return plan;
    }
    if (existing.missing || (existing.ok && holdsNoProgram(existing.bytes))) {
        plan.outcome = Outcome::Generated;
        plan.program = newProgram;
        return plan;
    }
    if (!existing.ok) {
        plan.reason = "it cannot be read: " + existing.error;
        return plan;
    }
    Design former = readOnto;
    const DesignReadResult read = readDesignFile(designPath, former);
    if (read.status != DesignReadResult::Status::Read) {
        plan.outcome = Outcome::NoDesignBeside;
        plan.reason = read.status == DesignReadResult::Status::Missing
                          ? "there is no design file \"" + designPath + "\" beside it"
                          : "its design file \"" + designPath + "\" cannot be read: " + read.error;
        return plan;
    }
    // The date is the new program's in the merge, whatever the base carries.
    const std::string base = fileBytesFor(GenerateCode(former, "").GeneratedCode);
    ProgramMergeResult merged = mergeProgram(base, existing.bytes, newProgram);
    if (!merged.ok) {
        plan.reason = "the code in it could not be merged: " + merged.error;
        return plan;
    }
    plan.outcome = merged.userEdited ? Outcome::Merged : Outcome::Generated;
    plan.program = std::move(merged.program);
    plan.conflicts = std::move(merged.conflicts);
    plan.restoredLabels = std::move(merged.restoredLabels);
    return plan;
}

}  // namespace zrn
