#include "InPlaceSave.h"

#include "NewControlStatement.h"
#include "WindowEditor.h"

namespace zrn {

InPlaceSave saveInPlace(std::string_view program, const WindowPlaces& places, const Design& atOpen, const Design& now) {
    InPlaceSave save;
    WindowEditor editor(program, places, atOpen, now);
    if (!editor.edit()) {
        save.error = editor.error();
        return save;
    }
    save.edits = editor.edits();
    save.notes = editor.notes();
    save.program = applyEdits(program, save.edits);
    return save;
}

}  // namespace zrn
