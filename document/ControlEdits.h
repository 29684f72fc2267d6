#pragma once

#include <optional>
#include <string>

#include "model/ControlId.h"
#include "model/DesignEdits.h"

class DesignDocument;

// The edits of one control, each one undoable step named after the control
// that selects it again on undo and redo.
namespace ControlEdits {

// Draws a control of the kind with the gesture, snapped when Snap to Grid
// is on; gives the id it takes, or nothing when every index of the kind is
// in use.
std::optional<zrn::ControlId> draw(DesignDocument& document, zrn::ControlKind kind,
                                   const zrn::CreationGesture& gesture);
// What the user typed into the control on the canvas; the keys typed into
// one control in a row are one step.
bool typeIn(DesignDocument& document, zrn::ControlId id, const std::string& text);
// The name the program gives the control.
bool rename(DesignDocument& document, zrn::ControlId id, const std::string& name);
// Puts the control at place in the order, which is the tab order.
bool moveToTabPlace(DesignDocument& document, zrn::ControlId id, size_t place);

// The picture of a bmpbutton and the slot of the bitmap table that holds its
// path; pictureSize as the core's setBitmap.
bool setPicture(DesignDocument& document, zrn::ControlId id, int slot, const std::string& path,
                std::optional<zrn::TwipsPoint> pictureSize);
// A chosen picture that does not exist: only the slot keeps its path.
bool setPicturePath(DesignDocument& document, zrn::ControlId id, int slot, const std::string& path);

}  // namespace ControlEdits
