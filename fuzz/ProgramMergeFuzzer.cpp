// libFuzzer target: any bytes, taken as a program the user edited, merge
// with the fuller example design's programs without a crash, a leak or
// undefined behaviour. With the design unchanged the merge gives the user's
// program back exactly (with CR LF line ends and the new banner date); with
// the design changed every line of the merge still ends in CR LF.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "TestData.h"
#include "codegen/GenerateCode.h"
#include "designfile/SaveDesignFiles.h"
#include "merge/ProgramMerge.h"

namespace {

constexpr std::string_view kBannerDatePrefix = "'**** Generated using LB Brolan v1.0 - ";

std::string programOf(const zrn::Design& design, std::string_view date) {
    return zrn::fileBytesFor(zrn::GenerateCode(design, date).GeneratedCode);
}

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

// What the merge compares: CR LF lines, one after the last, and the first
// banner date line replaced by dateLine.
std::string comparable(std::string_view edited, std::string_view dateLine) {
    std::string text;
    for (size_t i = 0; i < edited.size(); ++i) {
        if (edited[i] == '\n' && (i == 0 || edited[i - 1] != '\r')) text += '\r';
        text += edited[i];
    }
    if (!text.empty() && text.back() != '\n') text += "\r\n";
    for (size_t start = 0; start < text.size();) {
        const size_t end = text.find('\n', start) + 1;
        if (std::string_view(text).substr(start).starts_with(kBannerDatePrefix))
            return text.replace(start, end - start, dateLine);
        start = end;
    }
    return text;
}

bool everyLineEndsInCrLf(const std::string& text) {
    for (size_t lf = text.find('\n'); lf != std::string::npos; lf = text.find('\n', lf + 1))
        if (lf == 0 || text[lf - 1] != '\r') return false;
    return text.empty() || text.back() == '\n';
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const zrn::Design before = zrn::test::fullerDesign();
    static const std::string base = programOf(before, "12/1/2026 9:00:00");
    static const std::string unchanged = programOf(before, "12/15/2026 10:30:00");
    static const std::string changed = [] {
        zrn::Design after = zrn::test::fullerDesign();
        after.controls[0].left += 300;
        after.controls[0].text = "Go";
        after.menu(0, 1) = "Open";
        after.controls.push_back(zrn::test::control(zrn::ControlKind::Button, 2, 600, 2800, 1695, 495, "Two"));
        return programOf(after, "12/15/2026 10:30:00");
    }();
    const std::string_view edited(reinterpret_cast<const char*>(data), size);
    static const std::string dateLine = [] {
        const size_t at = unchanged.find(kBannerDatePrefix);
        return unchanged.substr(at, unchanged.find('\n', at) + 1 - at);
    }();
    const std::string expected = comparable(edited, dateLine);
    // A NUL byte in the old banner date line goes with it.
    const bool binary = expected.find('\0') != std::string::npos;

    const auto same = zrn::mergeProgram(base, edited, unchanged);
    if (same.ok == binary) fail(binary ? "a binary program was merged" : "a text program was not merged");
    if (same.ok && (same.program != expected || !same.conflicts.empty()))
        fail("merging with an unchanged design changed the user's program");

    const auto merged = zrn::mergeProgram(base, edited, changed);
    if (merged.ok == binary) fail("the changed design's merge did not go as the unchanged one's");
    if (merged.ok && !everyLineEndsInCrLf(merged.program)) fail("a merged line does not end in CR LF");
    for (const auto& conflict : merged.conflicts)
        if (conflict.line < 1) fail("a conflict without its line");
    return 0;
}
