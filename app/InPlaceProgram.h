#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "inplace/ProgramInPlace.h"

class Dialogs;
class QWidget;

// Open and Save of a window of a hand-written program edited in place: the
// program's file, read and written with the questions around it.
namespace InPlaceProgram {

// The program at path with the window the user picks opened in place onto
// start; none when the file cannot be read or opens no window (each said in
// a box, as Import says it) or the user cancels the choice of window.
std::optional<zrn::ProgramInPlace> open(QWidget* parent, Dialogs& dialogs, const QString& path,
                                        const zrn::Design& start);

enum class SaveResult { Saved, Failed, Reload };

// Writes what changed from the program's design at open (or last save) to
// now into the program at path, changing no other byte. The file is read
// again first: changed on the disk since, nothing is written, and the user
// may choose to reload it (Reload). keepOriginal: the original is kept as
// "NAME.bas~" before the first write. Failures say why in a box; notes
// gets what the status bar should say.
SaveResult save(QWidget* parent, Dialogs& dialogs, const QString& path, zrn::ProgramInPlace& program,
                const zrn::Design& now, bool keepOriginal, QStringList& notes);

}  // namespace InPlaceProgram
