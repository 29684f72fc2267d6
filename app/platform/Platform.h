#pragma once

#include <QString>

class Dialogs;
class Launcher;

// The desktop services the designer runs on. The program's folder holds
// "program.dat", the scratch files and the help file; it is the executable's
// folder unless a test points it elsewhere.
struct Platform {
    Dialogs& dialogs;
    Launcher& launcher;
    QString programFolder;
};
