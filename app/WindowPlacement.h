#pragma once

class QWidget;

// The main window's place and size in the per-user settings store (section
// "Settings", in twips), restored at start-up and kept at shutdown.
namespace WindowPlacement {

void restore(QWidget& window);
void save(const QWidget& window);

}  // namespace WindowPlacement
