#pragma once

#include <QString>

// Where the designer keeps its own files. A program folder the user may
// write (a build folder, a portable copy) holds them all: "program.dat", the
// scratch files "temp.bas" and "Untitled.bas", and "Help.hlp". An installed
// program's folder (bin, with the help in share/zrn beside it) is no place
// for them, even when root or a prefix in the user's home makes it writable,
// and neither is a folder the user may not write: then the settings and
// scratch files live in the user's own data folder, made when first written,
// and the help is read from the installation's data folder.
struct ProgramFolders {
    QString program;  // the executable's folder
    QString files;    // "program.dat", "temp.bas", "Untitled.bas"
    QString help;     // "Help.hlp"

    bool filesBesideProgram() const { return files == program; }
    QString helpFile() const;

    // Everything in folder, as for a build folder.
    static ProgramFolders beside(const QString& folder);
    // For the program in programFolder, asking the system whether the user
    // may write there and where the user's data folder is.
    static ProgramFolders forProgram(const QString& programFolder);
    // The choice itself. A folder that holds its own help file keeps showing
    // that one (a portable copy on a read-only medium).
    static ProgramFolders forProgram(const QString& programFolder, bool programFolderWritable,
                                     const QString& userDataFolder);
};
