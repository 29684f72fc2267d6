#include "DesignCommand.h"

#include "DesignDocument.h"

#include <algorithm>

DesignCommand::DesignCommand(DesignDocument& document, const QString& text, zrn::Design edited, DesignChange change,
                             std::vector<zrn::ControlId> affected, std::optional<zrn::ControlId> primary,
                             EditMerge merge, int typingRun)
    : QUndoCommand(text),
      document_(document),
      other_(std::move(edited)),
      change_(std::move(change)),
      affected_(std::move(affected)),
      primary_(primary),
      merge_(merge),
      typingRun_(typingRun) {}

void DesignCommand::redo() {
    // The first redo is the edit itself, made where the user works; later
    // ones, like every undo, also bring the affected control back into view.
    document_.swapDesign(other_, change_, pushed_ ? affected_ : std::vector<zrn::ControlId>(), primary_);
    pushed_ = true;
}

void DesignCommand::undo() { document_.swapDesign(other_, change_, affected_, primary_); }

bool DesignCommand::mergeWith(const QUndoCommand* other) {
    const auto* next = static_cast<const DesignCommand*>(other);
    if (next->affected_ != affected_ || next->typingRun_ != typingRun_) return false;
    // This step keeps the design from before the first edit; the document
    // already holds the design after the last one.
    for (const auto& id : next->change_.controls)
        if (std::find(change_.controls.begin(), change_.controls.end(), id) == change_.controls.end())
            change_.controls.push_back(id);
    change_.window = change_.window || next->change_.window;
    change_.everything = change_.everything || next->change_.everything;
    // Typing that came back to where it started is no step at all.
    setObsolete(document_.design() == other_);
    return true;
}
