#pragma once

#include <QString>

// Where the designer keeps its own files. A program folder the user may
// write (a build folder, a portable copy) holds them all: "program.dat", the
// scratch files "temp.bas" and "Untitled.bas", and "Help.hlp". An installed
// program's folder belongs to the system, so there the settings and scratch
// files live in the user's own data folder, made when first written, and the
// help is read from the installation's data folder (share/zrn beside bin).
struct ProgramFolders {
    QString program;  // the executable's folder
    QString files;    // "program.dat", "temp.bas", "Untitled.bas"
    QString help;     // "Help.hlp"

    bool filesBesideProgram() const { return files == program; }
    QString helpFile() const;

    // Everything in folder, as for a program folder the user may write.
    static ProgramFolders beside(const QString& folder);
    // For the program in programFolder, asking the system whether the user
    // may write there and where the user's data folder is.
    static ProgramFolders forProgram(const QString& programFolder);
    // The choice itself. A read-only folder that holds its own help file (a
    // portable copy on a read-only medium) keeps showing that one.
    static ProgramFolders forProgram(const QString& programFolder, bool programFolderWritable,
                                     const QString& userDataFolder);
};
