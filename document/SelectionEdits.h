#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "EditMerge.h"
#include "model/Arrange.h"
#include "model/DesignEdits.h"

class DesignDocument;

// The edits of the whole selection, each one undoable step that selects the
// controls again on undo and redo.
namespace SelectionEdits {

// "Button1", or "3 Controls".
QString namesOf(const std::vector<zrn::ControlId>& ids);

// Deletes every selected control with the rules of the way; false when the
// panel shows the window or nothing is selected.
// verb names the step ("Delete", "Cut").
bool deleteSelected(DesignDocument& document, zrn::DeleteWay way, const QString& verb = QStringLiteral("Delete"));

// Moves the controls together by (dx, dy) twips, the primary snapped when
// snap is on; they become the selection.
bool moveSelected(DesignDocument& document, const std::vector<zrn::ControlId>& ids, zrn::ControlId primary,
                  float dx, float dy, bool snap, EditMerge merge = EditMerge::None);
// Changes the size of the selected controls by (dw, dh) twips.
bool resizeSelected(DesignDocument& document, float dw, float dh, EditMerge merge = EditMerge::None);

// One of the Align commands on the selection; clientArea as the core's.
bool arrangeSelected(DesignDocument& document, zrn::Arrangement arrangement, const zrn::TwipsRect& clientArea);
// Whether the arrangement has enough selected controls to act on.
bool canArrange(const DesignDocument& document, zrn::Arrangement arrangement);

// The selected controls while the panel shows them; empty otherwise.
std::vector<zrn::ControlId> shownSelection(const DesignDocument& document);

}  // namespace SelectionEdits
