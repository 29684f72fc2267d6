// libFuzzer target: any bytes, taken as a Liberty BASIC program on disk, are
// listed for their windows and imported (the first window and the last)
// without a crash, a leak, undefined behaviour or an input taking over a
// second. Every window listed imports; a program that lists none is refused
// with a reason of one line; no text of an imported design holds a control
// character; every note and window points at a line of the
// program; the program generated from an imported design passes the Liberty
// BASIC checker; and that program, being the generator's own, imports without
// notes and generates again to the same bytes, as it does rewritten the loose
// way people write Liberty BASIC.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <string_view>

#include "GeneratorLimits.h"
#include "LbChecker.h"
#include "LooseProgram.h"
#include "codegen/GenerateCode.h"
#include "model/ControlCharacters.h"
#include "model/Units.h"
#include "programimport/ProgramImport.h"
#include "text/Cp1252.h"

namespace {

[[noreturn]] void fail(const char* what, const std::string& detail) {
    std::fprintf(stderr, "%s\n--- detail ---\n%s\n", what, detail.c_str());
    std::abort();
}

// However the importer counts lines (LF, CR LF or a lone CR), no more than this.
int mostLines(std::string_view text) {
    return 1 + static_cast<int>(
                   std::max(std::count(text.begin(), text.end(), '\n'), std::count(text.begin(), text.end(), '\r')));
}

// The generator's program of an imported design imports again as the same
// program, with nothing to report. Two things stand outside: a window that
// its menu titles widened beyond the 16 bits of pixels WindowWidth can say
// (the generator holds it at the most it can say), and the font: the generator writes a
// face with its blanks, where Liberty BASIC ends the face at a blank before a
// size or a style, so "Code 128" reads back as "Code". The reader's own tests
// cover fonts.
void checkFixedPoint(zrn::Design design) {
    if (!zrn::twipsToPixels(design.width) || !zrn::twipsToPixels(design.height)) return;
    design.fontName = "Arial";
    const std::string program = zrn::generateCode(design, "DATE").program;
    const zrn::ProgramImport again = zrn::importProgram(program, 0, zrn::Design{});
    if (!again.imported) fail("the generator's program does not import", program);
    if (!again.notes.empty())
        fail("the generator's program imports with notes", zrn::importNoteText(again.notes[0]) + "\n" + program);
    const std::string second = zrn::generateCode(again.design, "DATE").program;
    if (second != program)
        fail("the generator's program imports as another design", program + "\n--- generated again ---\n" + second);

    const std::string loose =
        zrn::test::loosenProgram(program, static_cast<unsigned>(std::hash<std::string>{}(program)));
    const zrn::ProgramImport looseAgain = zrn::importProgram(loose, 0, zrn::Design{});
    if (!looseAgain.imported) fail("the loosened program does not import", loose);
    if (!looseAgain.notes.empty())
        fail("the loosened program imports with notes", zrn::importNoteText(looseAgain.notes[0]) + "\n" + loose);
    const std::string fromLoose = zrn::generateCode(looseAgain.design, "DATE").program;
    if (fromLoose != program)
        fail("the loosened program imports as another design", loose + "\n--- generated again ---\n" + fromLoose);
}

void checkImport(const std::string& text, size_t windowIndex) {
    const zrn::ProgramImport result = zrn::importProgram(text, windowIndex, zrn::Design{});
    if (!result.imported) fail("a window the program lists was not imported", result.error);
    if (zrn::designHasControlCharacter(result.design))
        fail("a text of the imported design holds a control character", text);
    for (const auto& note : result.notes)
        if (note.line < 1 || note.line > mostLines(text)) fail("a note outside the program", zrn::importNoteText(note));

    const zrn::Design design = zrn::fuzz::withinGeneratorLimits(result.design);
    const std::string program = zrn::generateCode(design, "DATE").program;
    const auto problems = zrn::test::checkLibertyBasic(program);
    if (!problems.empty()) {
        for (const auto& problem : problems) std::fprintf(stderr, "%s\n", problem.c_str());
        fail("the imported design's program is not sound", program);
    }
    checkFixedPoint(design);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text = zrn::cp1252ToUtf8(std::string_view(reinterpret_cast<const char*>(data), size));
    const auto windows = zrn::programWindows(text);
    if (windows.empty()) {
        const zrn::ProgramImport refused = zrn::importProgram(text, 0, zrn::Design{});
        if (refused.imported) fail("a program that lists no window was imported", text);
        if (refused.error.empty() || refused.error.find('\n') != std::string::npos)
            fail("the refusal is not one line", refused.error);
        return 0;
    }
    for (const auto& window : windows)
        if (window.line < 1 || window.line > mostLines(text)) fail("a window outside the program", window.handle);
    checkImport(text, 0);
    if (windows.size() > 1) checkImport(text, windows.size() - 1);
    return 0;
}
