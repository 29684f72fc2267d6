#pragma once

#include "GenerationPass.h"
#include "model/Design.h"

namespace zrn {

// The menu bar's Menu statements and the popup menu's section, with their
// item handlers.
void emitMenuBar(const Design& design, GenerationPass& pass);
void emitPopupMenu(const Design& design, GenerationPass& pass);

}  // namespace zrn
