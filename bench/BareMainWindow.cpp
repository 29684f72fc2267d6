// The peer of the designer's start-up benchmark: a bare Qt main window with
// a menu bar, a tool bar and a status bar, reporting its first paint the way
// the designer's timing mode does.

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>

#include "app/FirstPaintReport.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("&File"));
    window.addToolBar(QStringLiteral("Tools"));
    window.statusBar()->showMessage(QStringLiteral("Ready"));
    window.resize(1280, 720);
    FirstPaintReport::watchIfAsked(window);
    window.show();
    return application.exec();
}
