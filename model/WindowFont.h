#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zrn {

// The designed window's font, as the design's font-name field holds it and
// Liberty BASIC's font command spells it: the face with "_" for each blank,
// then the size in points and the styles ("Courier_New 10 italic bold"). A
// name from an older design file is a plain face ("MS Sans Serif"), with
// neither size nor style.
struct WindowFont {
    std::string face;           // with its blanks
    std::optional<int> points;  // none: the face alone
    bool bold = false;
    bool italic = false;
    bool underscore = false;
    bool strikeout = false;

    // Reads the field: words after the face that are a whole number or a
    // style are the size and the styles; the rest, "_" read as a blank, is
    // the face.
    static WindowFont read(std::string_view fontName);
    // The field for a face, size and styles: "Courier_New 10 italic bold".
    std::string fontName() const;

    bool operator==(const WindowFont&) const = default;
};

}  // namespace zrn
