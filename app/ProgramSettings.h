#pragma once

#include <QString>

#include "codegen/GenerateCode.h"

// The two settings kept in "program.dat" in the given folder (the program's
// own, or the user's data folder for an installed program): where
// liberty.exe is, and whether to offer saving before work is discarded; and
// whether Save keeps the code edited in an existing program and whether the
// program applies the window's colours, kept in the per-user settings store
// since the two lines of "program.dat" are fixed.
struct ProgramSettings {
    QString libertyPath;
    int askToSave = 1;
    bool keepEditedCode = true;
    bool applyColours = false;

    static QString filePath(const QString& folder);
    static bool exists(const QString& folder);
    // No file: an empty path and asking on. A second line that is not a whole
    // number from 0 to 255 leaves asking off. keepEditedCode and applyColours
    // come from the settings store.
    static ProgramSettings read(const QString& folder);
    // Writes the file afresh, making the folder first if need be, and
    // keepEditedCode and applyColours into the settings store; answers the
    // system's reason when the file cannot be written.
    QString write(const QString& folder) const;

    // On unless it was turned off.
    static bool storedKeepEditedCode();
    // Off unless it was turned on.
    static bool storedApplyColours();

    zrn::ColourLines colourLines() const {
        return applyColours ? zrn::ColourLines::Statements : zrn::ColourLines::Comments;
    }
};
