#pragma once

#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "programimport/ProgramImport.h"

class Dialogs;
class QWidget;

// File > Import Program's questions and answers around the importer: reading
// the program's file, choosing one of its windows, and the report of what
// could not be taken over exactly.
namespace ImportedProgram {

// The window of a program (UTF-8) to read: the only one, or the one the user
// picks in a list titled title ("Choose the one to <verb>:"); none when the
// user cancels.
std::optional<size_t> chooseWindow(QWidget* parent, Dialogs& dialogs, const QString& path, const std::string& program,
                                   const QString& title, const QString& verb);

// The window of the program at path read onto start, or none when the file
// cannot be read or opens no window (each said in a box) or the user cancels
// the choice between its windows.
std::optional<zrn::ProgramImport> read(QWidget* parent, Dialogs& dialogs, const QString& path,
                                       const zrn::Design& start);

// Shows the report's lines, when there are any, in a box of their own.
void report(QWidget* parent, Dialogs& dialogs, const QString& path, const std::vector<zrn::ImportNote>& notes);

}  // namespace ImportedProgram
