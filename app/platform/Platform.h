#pragma once

#include "ProgramFolders.h"

class Dialogs;
class Launcher;

// The desktop services the designer runs on, and the folders of its own
// files: beside the executable, or in the user's data folder when the
// program is installed (tests point them at temporary folders).
struct Platform {
    Dialogs& dialogs;
    Launcher& launcher;
    ProgramFolders folders;
};
