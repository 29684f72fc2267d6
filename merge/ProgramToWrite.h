#pragma once

#include <string>
#include <vector>

#include "MergeConflict.h"
#include "model/Design.h"
#include "model/NameChanges.h"

namespace zrn {

// What a save writes into a program file that may hold the user's code.
struct ProgramToWrite {
    enum class Outcome {
        Generated,       // no program there (or an empty file), or one as generated: the new program
        Merged,          // the user's edits kept, the designer's changes applied
        NoDesignBeside,  // nothing tells the user's code from generated code
        HandWritten,     // a program the designer did not write: never replaced
        Failed,          // nothing may be written
    };
    Outcome outcome = Outcome::Failed;
    std::string program;  // the file's bytes, for Generated and Merged
    std::vector<MergeConflict> conflicts;
    std::vector<std::string> restoredLabels;  // see ProgramMergeResult
    std::string reason;                       // why, for NoDesignBeside, HandWritten and Failed
    // For Merged: where the code of each deleted control was kept.
    std::vector<std::string> keptCodeNotes;
};

// Works out what saving newProgram (the file's bytes) to codePath writes
// there. An existing program is merged with it (see mergeProgram), its base
// generated from the design file at designPath read onto readOnto as Open
// reads it; an empty one is replaced as if missing, and one without the
// designer's banner is never written over (see isHandWrittenProgramFile).
// The names that changed since that design was saved are changed in the
// user's program and in the base first (see withNamesChanged), so that the
// code written for a control stays with it.
ProgramToWrite programToWrite(const std::string& codePath, const std::string& designPath, const std::string& newProgram,
                              const Design& readOnto, const NameChanges& changes = {});

}  // namespace zrn
