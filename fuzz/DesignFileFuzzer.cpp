// libFuzzer target: any bytes, taken as a design file on disk, must read,
// generate and save without a crash, a leak or undefined behaviour; no text
// of the design read may hold a control character; the
// design file written from them must be a fixed point (reading it and writing
// it again gives the same bytes and the same program); and the program must
// pass the Liberty BASIC checker wherever the generator promises it will.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "GeneratorLimits.h"
#include "LbChecker.h"
#include "codegen/GenerateCode.h"
#include "designfile/DesignFileReader.h"
#include "designfile/SaveDesignFiles.h"
#include "model/ControlCharacters.h"

namespace {

// The reader as Open uses it: file bytes in Windows-1252. No text of what it
// reads may hold a control character, and a file Save wrote is a design file.
zrn::Design readBytes(std::string_view bytes, bool saved) {
    zrn::Design design;
    const zrn::DesignTextRead read = zrn::readDesignFileBytes(bytes, design);
    if (saved && !read.isDesign) {
        std::fprintf(stderr, "a saved design file is not taken for one\n%.*s\n", static_cast<int>(bytes.size()),
                     bytes.data());
        std::abort();
    }
    if (zrn::designHasControlCharacter(design)) {
        std::fprintf(stderr, "a text of the design read holds a control character\n");
        std::abort();
    }
    return design;
}

// Twips are floats: from 2^24 on they are no longer whole numbers apart, and
// the menu strip's 350 twips, added when the menu line is read and taken off
// at the caption line, can round such a figure by a few twips on each open.
// Below 2^23 the shift stays exact, and so does the round trip.
bool twipsStayExact(const zrn::Design& design) {
    constexpr float kLimit = 1 << 23;
    const auto exact = [](float twips) { return std::fabs(twips) < kLimit; };
    return exact(design.width) && exact(design.height) &&
           std::all_of(design.controls.begin(), design.controls.end(), [&](const auto& control) {
               return exact(control.left) && exact(control.top) && exact(control.width) && exact(control.height);
           });
}

[[noreturn]] void fail(const char* what, const std::string& first, const std::string& second) {
    std::fprintf(stderr, "%s\n--- first ---\n%s\n--- second ---\n%s\n", what, first.c_str(), second.c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const zrn::Design design = readBytes(std::string_view(reinterpret_cast<const char*>(data), size), false);
    const zrn::GeneratedOutput first = zrn::generateCode(design, "DATE");

    // What Save writes, read back the way Open reads it.
    const std::string saved = zrn::fileBytesFor(first.designText);
    const zrn::GeneratedOutput second = zrn::generateCode(readBytes(saved, true), "DATE");
    if (twipsStayExact(design)) {
        if (zrn::fileBytesFor(second.designText) != saved)
            fail("the design file changed on its second save", first.designText, second.designText);
        if (second.program != first.program)
            fail("the program changed after saving and reopening", first.program, second.program);
    }

    const std::string program = zrn::generateCode(zrn::fuzz::withinGeneratorLimits(design), "DATE").program;
    const auto problems = zrn::test::checkLibertyBasic(program);
    if (!problems.empty()) {
        for (const auto& problem : problems) std::fprintf(stderr, "%s\n", problem.c_str());
        std::fprintf(stderr, "--- program ---\n%s\n", program.c_str());
        std::abort();
    }
    return 0;
}
