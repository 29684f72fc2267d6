#pragma once

#include <QTemporaryDir>

// Set up before the QApplication of every GUI test and benchmark: the
// offscreen platform, and a settings store and data folder of their own,
// removed at the end.
class OffscreenHome {
public:
    OffscreenHome();
    // The names the program's settings are stored under.
    static void nameApplication();

private:
    QTemporaryDir home_;
};
