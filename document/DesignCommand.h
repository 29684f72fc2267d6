#pragma once

#include <QUndoCommand>
#include <optional>
#include <vector>

#include "DesignChange.h"
#include "EditMerge.h"
#include "model/Design.h"

class DesignDocument;

// One undoable edit. It keeps a single other version of the design and swaps
// it with the document's on every undo and redo, so a step costs one design
// of memory and no copying.
class DesignCommand : public QUndoCommand {
public:
    // merge: the run of edits the step joins, within one typing run.
    DesignCommand(DesignDocument& document, const QString& text, zrn::Design edited, DesignChange change,
                  std::vector<zrn::ControlId> affected, std::optional<zrn::ControlId> primary, EditMerge merge,
                  int typingRun);

    void undo() override;
    void redo() override;
    int id() const override { return static_cast<int>(merge_); }
    bool mergeWith(const QUndoCommand* other) override;

private:
    DesignDocument& document_;
    zrn::Design other_;
    DesignChange change_;
    std::vector<zrn::ControlId> affected_;
    std::optional<zrn::ControlId> primary_;
    EditMerge merge_;
    int typingRun_;
    bool pushed_ = false;
};
