#pragma once

#include <QString>

// Starting outside programs. Each call answers an empty text when the
// program was started, or the reason it could not be.
class Launcher {
public:
    virtual ~Launcher() = default;
    // Starts program with exactly one argument, never through a shell.
    virtual QString startProgram(const QString& program, const QString& argument) = 0;
    // Opens a text file in the desktop's plain-text editor.
    virtual QString openInTextEditor(const QString& path) = 0;
};
