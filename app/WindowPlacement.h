#pragma once

class QMainWindow;
class QRect;
class QSize;
class QWidget;

// The main window's place and size in the per-user settings store (section
// "Settings", in twips), restored at start-up and kept at shutdown.
namespace WindowPlacement {

// A key that is missing takes its value from firstPlacement (pixels): the
// window's place and size on a first start.
void restore(QWidget& window, const QRect& firstPlacement);
void save(const QWidget& window);
// A window of the size wanted, on a screen whose free area is available:
// near its upper-left corner, never larger than the area, with room for the
// frame the window manager puts round it.
QRect onScreen(QSize wanted, const QRect& available);
// Which docks are shown, where, and how wide; false when none was kept.
bool restoreDocks(QMainWindow& window);
void saveDocks(const QMainWindow& window);

}  // namespace WindowPlacement
