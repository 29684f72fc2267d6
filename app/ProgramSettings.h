#pragma once

#include <QString>

// The two settings kept in "program.dat" in the given folder (the program's
// own, or the user's data folder for an installed program): where
// liberty.exe is, and whether to offer saving before work is discarded.
struct ProgramSettings {
    QString LibertyPath;
    int AskToSave = 1;

    static QString filePath(const QString& folder);
    static bool exists(const QString& folder);
    // No file: an empty path and asking on. A second line that is not a whole
    // number from 0 to 255 leaves asking off.
    static ProgramSettings read(const QString& folder);
    // Writes the file afresh, making the folder first if need be; answers the
    // system's reason on failure.
    QString write(const QString& folder) const;
};
