#pragma once

#include "Launcher.h"

// Starts programs detached from the designer. A Windows program (".exe")
// runs through wine when wine is installed.
class DesktopLauncher : public Launcher {
public:
    QString startProgram(const QString& program, const QString& argument) override;
    QString openInTextEditor(const QString& path) override;
};
