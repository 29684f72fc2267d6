#pragma once

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "ScriptedDialogs.h"
#include "app/MainWindow.h"

// The main window started again on the settings store the last one left
// (GuiFixture starts each window on an empty one).
struct RestartedWindow {
    QTemporaryDir programFolder;
    ScriptedDialogs dialogs;
    RecordingLauncher launcher;
    MainWindow window{Platform{dialogs, launcher, ProgramFolders::beside(writeSettings(programFolder))}};

    RestartedWindow() {
        window.startUp(QString());
        window.show();
        if (!QTest::qWaitForWindowExposed(&window)) qWarning("the main window was not shown");
    }
    ~RestartedWindow() {
        window.settings.askToSave = 0;
        window.close();
    }

private:
    static QString writeSettings(const QTemporaryDir& folder) {
        QFile file(folder.filePath(QStringLiteral("program.dat")));
        file.open(QIODevice::WriteOnly);
        file.write("\r\n 0 \r\n");
        return folder.path();
    }
};
