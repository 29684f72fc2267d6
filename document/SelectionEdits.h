#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "EditMerge.h"
#include "model/Arrange.h"
#include "model/DesignEdits.h"

class DesignDocument;
namespace zrn {
struct CopiedControl;
}

// The edits of the whole selection, each one undoable step that selects the
// controls again on undo and redo.
namespace SelectionEdits {

// "Button1", or "3 Controls".
QString namesOf(const std::vector<zrn::ControlId>& ids);

// Deletes every selected control with the rules of the way; false when the
// panel shows the window or nothing is selected.
bool deleteSelected(DesignDocument& document, zrn::DeleteWay way);
// The same as the Cut command's step, once the controls are copied.
bool cutSelected(DesignDocument& document);

// Where pasted controls came from, which names the step.
enum class PasteSource { Clipboard, Duplicate };
// Pastes the controls at the point (each where it stood: nothing), snapped
// when Snap to Grid is on, and gives the pasted controls; none when every
// index of their kinds is in use.
std::vector<zrn::ControlId> paste(DesignDocument& document, const std::vector<zrn::CopiedControl>& controls,
                                  std::optional<zrn::TwipsPoint> at, PasteSource source);

// Moves the controls together by (dx, dy) twips, the primary snapped when
// snap is on; they become the selection.
bool moveSelected(DesignDocument& document, const std::vector<zrn::ControlId>& ids, zrn::ControlId primary, float dx,
                  float dy, bool snap, EditMerge merge = EditMerge::None);
// Changes the size of the selected controls by (dw, dh) twips.
bool resizeSelected(DesignDocument& document, float dw, float dh, EditMerge merge = EditMerge::None);
// Resizes the control whose sizing handle was dragged by (dx, dy) twips
// from the rectangle it had at the press.
bool resizeByHandle(DesignDocument& document, zrn::ControlId id, int handle, const zrn::TwipsRect& start, float dx,
                    float dy);
// Sets one of the geometry fields of the controls (twips).
bool setGeometryField(DesignDocument& document, const std::vector<zrn::ControlId>& ids, zrn::GeometryField field,
                      float twips);

// Sets the caption of the controls that show one.
bool setCaption(DesignDocument& document, const std::vector<zrn::ControlId>& ids, const std::string& text,
                EditMerge merge = EditMerge::None);
// The background colour of the selected controls, or the window's while
// the panel shows the window.
bool setBackgroundColor(DesignDocument& document, std::int32_t color);

// The selected controls go to the end of the order, where they stand in
// front of the others, or to its start, behind them.
bool bringToFront(DesignDocument& document);
bool sendToBack(DesignDocument& document);

// One of the Align commands on the selection; clientArea as the core's.
bool arrangeSelected(DesignDocument& document, zrn::Arrangement arrangement, const zrn::TwipsRect& clientArea);
// Whether the arrangement has enough selected controls to act on.
bool canArrange(const DesignDocument& document, zrn::Arrangement arrangement);

// The selected controls while the panel shows them; empty otherwise.
std::vector<zrn::ControlId> shownSelection(const DesignDocument& document);

}  // namespace SelectionEdits
