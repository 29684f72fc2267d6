#pragma once

#include <QString>

class QLabel;
class QWidget;

// The heading of a box of the left strip ("Controls", "Properties"): centred
// bold text in the highlight colours.
QLabel* makeHeadingLabel(const QString& text, QWidget* parent);
