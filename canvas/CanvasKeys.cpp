#include "CanvasKeys.h"

#include <QKeyEvent>

#include "document/DesignDocument.h"
#include "document/SelectionEdits.h"
#include "DesignCanvas.h"
#include "model/Arrange.h"

CanvasKeys::CanvasKeys(DesignCanvas& canvas, DesignDocument& document) : canvas_(canvas), document_(document) {}

bool CanvasKeys::keyPress(QKeyEvent* event) {
    if (document_.runMode()) return false;
    const auto modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (event->key() == Qt::Key_Delete && modifiers == Qt::NoModifier) {
        if (SelectionEdits::shownSelection(document_).empty()) return false;
        canvas_.deleteSelection(true);
        return true;
    }
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && modifiers == Qt::NoModifier && document_.armedKind()) {
        canvas_.createAtNextFreePlace();
        return true;
    }
    if ((enter || event->key() == Qt::Key_F2) && modifiers == Qt::NoModifier) return editSelectedCaption();
    return arrowKey(event);
}

bool CanvasKeys::editSelectedCaption() {
    const auto primary = document_.selection();
    if (!primary || SelectionEdits::shownSelection(document_).size() != 1) return false;
    return canvas_.editCaption(*primary);
}

bool CanvasKeys::arrowKey(QKeyEvent* event) {
    int x = 0;
    int y = 0;
    switch (event->key()) {
        case Qt::Key_Left:
            x = -1;
            break;
        case Qt::Key_Right:
            x = 1;
            break;
        case Qt::Key_Up:
            y = -1;
            break;
        case Qt::Key_Down:
            y = 1;
            break;
        default:
            return false;
    }
    const auto modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const std::vector<zrn::ControlId> ids = SelectionEdits::shownSelection(document_);
    const auto primary = document_.selection();
    if (ids.empty() || !primary) return false;
    // The key is the canvas's even when it changes nothing, so that it never
    // moves a cursor inside the focused control.
    event->accept();
    if (document_.lockControls()) return true;
    // A new press starts a new undo step; its repeats join it.
    if (!event->isAutoRepeat()) document_.endMergeRun();
    if (modifiers == Qt::ShiftModifier) {
        SelectionEdits::resizeSelected(document_, static_cast<float>(x) * zrn::kNudgeTwips,
                                       static_cast<float>(y) * zrn::kNudgeTwips, EditMerge::SizeKeys);
        return true;
    }
    if (modifiers != Qt::NoModifier && modifiers != Qt::ControlModifier) return true;
    const float step = modifiers == Qt::ControlModifier ? zrn::kNudgeSnapTwips : zrn::kNudgeTwips;
    SelectionEdits::moveSelected(document_, ids, *primary, static_cast<float>(x) * step, static_cast<float>(y) * step,
                                 false, EditMerge::MoveKeys);
    return true;
}
