#pragma once

// Which run of edits an undo step may join: edits of the same kind that
// follow one another (the keys of one text field as the user types, a held
// arrow key) become one step. The values are QUndoCommand ids, where -1
// never merges.
enum class EditMerge {
    None = -1,
    Typing = 1,
    Caption,
    MoveKeys,
    SizeKeys,
};
