#pragma once

#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "merge/MergeConflict.h"
#include "merge/ProgramToWrite.h"
#include "model/Design.h"
#include "model/NameChanges.h"

class Dialogs;
class QWidget;

// Save's side of keeping the code a user edited in an existing program:
// the merge, the question when nothing tells the user's code from generated
// code, and the report of conflicts.
namespace KeptCode {

struct Program {
    std::string bytes;  // what the program file is to hold
    bool merged = false;
    std::vector<zrn::MergeConflict> conflicts;
    std::vector<std::string> keptCodeNotes;
    std::vector<std::string> restoredLabels;  // sections added back
};

// What a plan that merged or generated the program gives to write.
Program programOf(zrn::ProgramToWrite&& plan);
// The generated program as it is, nothing merged.
Program generatedOnly(std::string bytes);

// The program to write to codePath instead of newProgram (the file's
// bytes), the design file at designPath read onto readOnto for the merge's
// base. replaceConfirmed: the user has just agreed to replace codePath. None
// when nothing may be written: the user cancelled, or it failed and said why.
// changes: the names changed since the design file was written, which the
// user's code follows.
std::optional<Program> programToSave(QWidget* parent, Dialogs& dialogs, const QString& codePath,
                                     const QString& designPath, const std::string& newProgram,
                                     const zrn::Design& readOnto, bool replaceConfirmed,
                                     const zrn::NameChanges& changes);

// Says where the code of deleted controls was kept; nothing when none was.
void reportKeptCode(QWidget* parent, Dialogs& dialogs, const QString& codePath, const std::vector<std::string>& notes);

// Lists, in a scrolling report, every place where the user and the designer
// changed the same lines and whose version was kept; nothing when there were
// no such places.
void reportConflicts(QWidget* parent, Dialogs& dialogs, const QString& codePath,
                     const std::vector<zrn::MergeConflict>& conflicts);

}  // namespace KeptCode
