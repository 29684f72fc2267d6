#pragma once

#include <QString>

class QMainWindow;
class QToolBar;

// A toolbar row of the main window as the program has them: fixed in
// place, 16-pixel icons in a row 360 twips high, and never hidden, since
// some commands live only there.
QToolBar* addFixedToolBar(QMainWindow* window, const QString& title, const QString& objectName);
