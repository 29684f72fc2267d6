#pragma once

#include <QString>

// The two settings kept in "program.dat" in the program's folder: where
// liberty.exe is, and whether to offer saving before work is discarded.
struct ProgramSettings {
    QString LibertyPath;
    int AskToSave = 1;

    static QString filePath(const QString& programFolder);
    static bool exists(const QString& programFolder);
    // No file: an empty path and asking on. A second line that is not a whole
    // number from 0 to 255 leaves asking off.
    static ProgramSettings read(const QString& programFolder);
    // Writes the file afresh; answers the system's reason on failure.
    QString write(const QString& programFolder) const;
};
