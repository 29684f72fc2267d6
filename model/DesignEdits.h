#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ControlId.h"
#include "Design.h"
#include "HandleGeometry.h"

namespace zrn {

// The edit rules of the designer, as plain functions on a design. Every
// change the user makes goes through one of these, so the designer, its undo
// history and the tests agree on what an edit does.

// Where a control stands, as the handle rules take it.
inline TwipsRect rectOf(const PlacedControl& control) {
    return {control.left, control.top, control.width, control.height};
}

// The rectangle a creation gesture spans, in canvas twips: from the press
// (anchor) to the band's last corner. atNaturalSize: a click, or a release
// with no band drawn; the control then takes its kind's natural size with
// its top-left corner at the anchor.
struct CreationGesture {
    float anchorX = 0, anchorY = 0;
    float cornerX = 0, cornerY = 0;
    bool atNaturalSize = false;
};

// Creates a control of the kind at the lowest free index: its rectangle
// (upper-left corner of the gesture, the kind's fixed sizes), its default
// text ("Button" + index...), its creation colours (the kind's shared
// background where it has one, the window's text colour unless the kind
// keeps its own), snapped when snap is on (position only). Appended last.
// None, and nothing changes, when all 255 indices of the kind are taken.
std::optional<ControlId> createControl(Design& design, ControlKind kind, const CreationGesture& gesture, bool snap);

// How a control is deleted. The text decides which shared colour goes back
// to white, read only from the kinds whose text drives the rules: the Delete
// Control command resets all four ("comboBox1", "ListBox1", "TextBox1",
// "TextEditor1" reset that kind's colour, whatever kind holds the text); the
// Delete key resets only a combobox's "comboBox1". Either empties the bitmap
// entry of a bmpbutton's index. False when no such control exists.
enum class DeleteWay { DeleteKey, Command };
bool deleteControl(Design& design, ControlId id, DeleteWay way);

// Moves a control so that its left and top are where they stood at the
// press plus the pointer's travel (twips), snapped when snap is on.
bool moveControl(Design& design, ControlId id, TwipsPoint startTopLeft, float dx, float dy, bool snap);

// Whether a handle (0 to 7) may resize the control: never a bmpbutton; a
// kind of fixed height (textbox, combobox), or a control of a kind whose text
// drives the rules and whose text holds "TextBox", only by its left and right
// handles, whatever its text.
bool handleResizes(const PlacedControl& control, int handle);
// Resizes a control from its outline at the press by dragging a handle by
// (dx, dy) twips. False, and nothing changes, when the handle may not.
bool resizeControl(Design& design, ControlId id, int handle, const TwipsRect& start, float dx, float dy);

// The caption or text the panel edits: the window's caption when target is
// none, else the text of a control of a kind with a caption (statictext,
// groupbox, button, checkbox, radiobutton). False when the target takes none.
bool setCaption(Design& design, std::optional<ControlId> target, const std::string& text);
// A text typed into a control on the canvas (a textbox, say).
bool setControlText(Design& design, ControlId id, const std::string& text);

// The window's text colour, which every control that shows a text colour
// takes too.
void setForegroundColor(Design& design, std::int32_t color);
// The window's background (and so that of the kinds that show the window's
// background), a kind's shared background (all its controls), or one
// graphicbox's. False when the target takes no background colour.
bool setBackgroundColor(Design& design, std::optional<ControlId> target, std::int32_t color);

void setWindowType(Design& design, const std::string& type);
void setFontName(Design& design, const std::string& name);
// The canvas's outer size in twips.
void setCanvasSize(Design& design, float width, float height);

// Gives the bmpbutton the picture at path: the slot holds the path and the
// caption is emptied. With the picture's size (twips, as the button shows
// it) the button takes that size; without (a file that is no picture) it
// keeps its size. False when the control is no bmpbutton or the slot is
// outside the table.
bool setBitmap(Design& design, ControlId id, int slot, const std::string& path, std::optional<TwipsPoint> pictureSize);
// A chosen file that does not exist: the slot keeps the path, the button its
// caption, so that another picture can be chosen. Nothing for a slot outside
// the table.
void setBitmapPath(Design& design, int slot, const std::string& path);

// The menu editors' lines (see MenuLines.h) stored in the design, with the
// preview strip shown or removed as the menu bar now has titles or not. An
// empty list clears the menu, as Delete Entire Menu does.
void storeMenuBar(Design& design, std::vector<std::string> lines);
void storePopupMenu(Design& design, std::vector<std::string> lines);

}  // namespace zrn
