#include "ProgramToWrite.h"

#include "HandWrittenProgram.h"
#include "ProgramMerge.h"
#include "codegen/GenerateCode.h"
#include "codegen/ProgramBanner.h"
#include "designfile/DesignFileReader.h"
#include "designfile/FileIo.h"
#include "designfile/SaveDesignFiles.h"
#include "model/ControlNames.h"
#include "model/ReferenceRenames.h"

namespace zrn {

namespace {

// Where the merged program keeps the code of each deleted control: its
// labels under the name the deleted control's references were given.
std::vector<std::string> keptCodeNotes(const std::string& program, const NameChanges& changes) {
    std::vector<std::string> notes;
    for (const auto& deleted : changes.deleted) {
        std::string labels;
        const std::string start = "\n[" + deleted.to + ".";
        for (size_t at = program.find(start); at != std::string::npos; at = program.find(start, at + 1)) {
            const size_t close = program.find(']', at);
            if (close == std::string::npos) break;
            labels += (labels.empty() ? "" : ", ") + program.substr(at + 1, close - at);
        }
        if (!labels.empty())
            notes.push_back("The code written for the deleted control " + deleted.from + " is kept under " + labels +
                            ", which no control branches to.");
    }
    return notes;
}

}  // namespace

ProgramToWrite programToWrite(const std::string& codePath, const std::string& designPath, const std::string& newProgram,
                              const Design& readOnto, const NameChanges& changes) {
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
    // Names changed since a save of another design (the file was replaced
    // meanwhile) say nothing about this one.
    const NameChanges renames = former.handle == changes.handleFrom && generatedNames(former) == changes.savedNames
                                    ? withKeptNamesUnusedIn(changes, existing.bytes)
                                    : NameChanges{};
    // The date is the new program's in the merge, whatever the base carries.
    const std::string base = withNamesChanged(fileBytesFor(generateCode(former, "").program), renames);
    ProgramMergeResult merged = mergeProgram(base, withNamesChanged(existing.bytes, renames), newProgram);
    if (!merged.ok) {
        plan.reason = "the code in it could not be merged: " + merged.error;
        return plan;
    }
    plan.outcome = merged.userEdited ? Outcome::Merged : Outcome::Generated;
    plan.program = std::move(merged.program);
    plan.conflicts = std::move(merged.conflicts);
    if (merged.userEdited) plan.keptCodeNotes = keptCodeNotes(plan.program, renames);
    plan.restoredLabels = std::move(merged.restoredLabels);
    return plan;
}

}  // namespace zrn
