#include "NewControlStatement.h"

#include <algorithm>

#include "codegen/ControlCode.h"
#include "codegen/GenerationPass.h"
#include "model/NumberText.h"
#include "programimport/StatementTokens.h"

namespace zrn {

namespace {

void replaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// The smallest name of the kind's word and a number from the control's
// index up that neither a handle nor a label of the program holds.
std::string freeExtension(std::string_view word, int index, const WindowPlaces& places, std::string_view lowerProgram,
                          const std::vector<std::string>& taken) {
    const std::string lowerWindow = lowerAscii(places.handle);
    for (int number = index;; ++number) {
        const std::string name = std::string(word) + integerText(number);
        const bool used = lowerProgram.find(lowerWindow + "." + name) != std::string_view::npos ||
                          lowerProgram.find("[" + name + ".") != std::string_view::npos ||
                          std::find(taken.begin(), taken.end(), name) != taken.end();
        if (!used) return name;
    }
}

// Whether the program defines a branch label: "[loop]" standing first on a
// line.
bool definesLabel(std::string_view lowerProgram, std::string_view label) {
    for (size_t at = lowerProgram.find(label); at != std::string_view::npos; at = lowerProgram.find(label, at + 1)) {
        size_t before = at;
        while (before > 0 && (lowerProgram[before - 1] == ' ' || lowerProgram[before - 1] == '\t')) --before;
        if (before == 0 || lowerProgram[before - 1] == '\n' || lowerProgram[before - 1] == ':') return true;
    }
    return false;
}

}  // namespace

NewControlStatement newControlStatement(const Design& design, const PlacedControl& control, const WindowPlaces& places,
                                        std::string_view lowerProgram, const std::vector<std::string>& taken) {
    const std::string_view word = kindInfo(control.kind).statement;
    NewControlStatement made;
    // The name the user gave it, or one the program does not use yet.
    made.extension =
        control.name.empty() ? freeExtension(word, control.index, places, lowerProgram, taken) : control.name;

    // The designer's statement, under the program's handle and that name.
    Design written = design;
    written.handle = places.handle.substr(places.handle.starts_with('#') ? 1 : 0);
    PlacedControl named = control;
    named.name = made.extension;
    GenerationPass pass;
    pass.menuStripOffset = design.hasMenuBar() ? kMenuStripPixels : 0;
    const std::string setupHead = pass.controlSetup;
    emitControl(written, named, pass);
    std::string line = pass.controlSetup.substr(setupHead.size());
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    replaceAll(line, std::string(word) + "  #", std::string(word) + " #");
    made.statement = line;
    made.line = places.indentation + line + places.lineEnding;

    const std::string lowerLine = lowerAscii(line);
    for (std::string stub : pass.handlerStubs) {
        const std::string label = lowerAscii(stub.substr(0, stub.find(']') + 1));
        if (lowerLine.find(label) == std::string::npos) continue;  // hooked by lines not written here
        replaceAll(stub, "\r\n", places.lineEnding);
        made.stubs.push_back(std::move(stub));
    }
    if (lowerLine.find("[loop]") != std::string::npos && !definesLabel(lowerProgram, "[loop]"))
        made.stubs.push_back("[loop]" + places.lineEnding + "Wait");
    return made;
}

}  // namespace zrn
