#pragma once

class QMainWindow;
class QWidget;

// The main window's place and size in the per-user settings store (section
// "Settings", in twips), restored at start-up and kept at shutdown.
namespace WindowPlacement {

void restore(QWidget& window);
void save(const QWidget& window);
// Which docks are shown, where, and how wide; false when none was kept.
bool restoreDocks(QMainWindow& window);
void saveDocks(const QMainWindow& window);

}  // namespace WindowPlacement
