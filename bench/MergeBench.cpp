// Keeping the user's code when the largest design there can be is saved
// again: its program with 200 handler sections edited, merged with the
// program of the design changed since (a control moved, a caption changed,
// a control deleted).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "TestData.h"
#include "codegen/GenerateCode.h"
#include "designfile/SaveDesignFiles.h"
#include "merge/ProgramMerge.h"
#include "merge/ProgramToWrite.h"

namespace {

constexpr int kEditedSections = 200;

std::string programOf(const zrn::Design& design, std::string_view date) {
    return zrn::fileBytesFor(zrn::generateCode(design, date).program);
}

// The first count stubs get two lines of the user's code each.
std::string withEditedHandlers(std::string program, int count) {
    const std::string stub = "'Place your code here\r\n";
    size_t at = 0;
    for (int i = 0; i < count; ++i) {
        at = program.find(stub, at);
        if (at == std::string::npos) break;
        const std::string code = "print \"handler " + std::to_string(i) + "\"\r\ncount = count + 1\r\n";
        program.replace(at, stub.size(), code);
        at += code.size();
    }
    return program;
}

zrn::Design changedDesign() {
    zrn::Design design = zrn::test::largestDesign();
    design.controls[0].left += 300;
    design.controls[10].text = "Renamed";
    design.controls.pop_back();
    return design;
}

void MergeLargestProgram(benchmark::State& state) {
    const std::string base = programOf(zrn::test::largestDesign(), "12/1/2026 9:00:00");
    const std::string edited = withEditedHandlers(base, kEditedSections);
    const std::string generated = programOf(changedDesign(), "12/15/2026 10:30:00");
    size_t conflicts = 0;
    for (auto _ : state) {
        const auto result = zrn::mergeProgram(base, edited, generated);
        if (!result.ok) state.SkipWithError(result.error.c_str());
        conflicts = result.conflicts.size();
        benchmark::DoNotOptimize(result);
    }
    state.counters["program_bytes"] = static_cast<double>(edited.size());
    state.counters["conflicts"] = static_cast<double>(conflicts);
}
BENCHMARK(MergeLargestProgram)->Unit(benchmark::kMillisecond);

// The same from the files: reading the program and the design beside it,
// generating the base, merging.
void SaveOverLargestProgram(benchmark::State& state) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / ("zrn-merge-bench-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const zrn::Design before = zrn::test::largestDesign();
    std::ofstream(folder / "form.zrn", std::ios::binary) << zrn::fileBytesFor(zrn::generateCode(before, "").designText);
    std::ofstream(folder / "form.bas", std::ios::binary)
        << withEditedHandlers(programOf(before, "12/1/2026 9:00:00"), kEditedSections);
    const std::string generated = programOf(changedDesign(), "12/15/2026 10:30:00");
    for (auto _ : state) {
        const auto plan = zrn::programToWrite((folder / "form.bas").string(), (folder / "form.zrn").string(), generated,
                                              zrn::Design{});
        if (plan.outcome != zrn::ProgramToWrite::Outcome::Merged) state.SkipWithError(plan.reason.c_str());
        benchmark::DoNotOptimize(plan);
    }
    fs::remove_all(folder);
}
BENCHMARK(SaveOverLargestProgram)->Unit(benchmark::kMillisecond);

}  // namespace
