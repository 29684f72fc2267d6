#pragma once

#include <QColor>
#include <cstdint>

// A design colour (&H00BBGGRR, or the system button face) as the desktop
// shows it.
QColor toQColor(std::int32_t color);

// Grid dots are white on the five dark named backgrounds, black elsewhere.
QColor gridDotColor(std::int32_t background);
