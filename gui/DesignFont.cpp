#include "DesignFont.h"

#include "model/WindowFont.h"

QFont designFont(const std::string& fontName) {
    const zrn::WindowFont font = zrn::WindowFont::read(fontName);
    QFont shown(QString::fromStdString(font.face));
    if (font.points && *font.points > 0) shown.setPointSize(*font.points);
    shown.setBold(font.bold);
    shown.setItalic(font.italic);
    shown.setUnderline(font.underscore);
    shown.setStrikeOut(font.strikeout);
    return shown;
}

std::string designFontName(const QFont& chosen, const QString& face) {
    zrn::WindowFont font;
    font.face = face.toStdString();
    if (chosen.pointSize() > 0) font.points = chosen.pointSize();
    font.bold = chosen.bold();
    font.italic = chosen.italic();
    font.underscore = chosen.underline();
    font.strikeout = chosen.strikeOut();
    return font.fontName();
}
