#pragma once

#include <QString>
#include <optional>

class Dialogs;
class QWidget;

// Programs the designer did not write (a .bas without the designer's
// banner) are never written over by a design's program.
namespace HandWrittenPrograms {

// The code file Save writes and whether the save dialog has just agreed to
// replace it.
struct CodeFile {
    QString path;
    bool replaceConfirmed = false;
};

// Where Save writes the program: savePath when there is one and it holds no
// program written by hand; else a file the user chooses in the save dialog
// (".bas" added when missing). A hand-written program, there or chosen, is
// refused with a message naming it, and the dialog asks again. None when
// the user cancels.
std::optional<CodeFile> codeFileToSave(QWidget* parent, Dialogs& dialogs, const QString& savePath);

}  // namespace HandWrittenPrograms
