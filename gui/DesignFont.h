#pragma once

#include <QFont>
#include <string>

// The designed window's font (see zrn::WindowFont) as Qt draws it: the face,
// the size in points when the design gives one (else the desktop's), and the
// styles.
QFont designFont(const std::string& fontName);

// The design's font-name field for a font chosen in a font dialog, under
// the given face (the chooser may show a stand-in for a face this computer
// lacks).
std::string designFontName(const QFont& chosen, const QString& face);
