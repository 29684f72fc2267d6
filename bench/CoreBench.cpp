// Generating and reading the largest design there can be: 255 controls of
// each of the eleven kinds, ten full menus and a full popup menu.

#include <benchmark/benchmark.h>

#include "TestData.h"
#include "codegen/GenerateCode.h"
#include "designfile/Cp1252.h"
#include "designfile/DesignFileReader.h"
#include "designfile/SaveDesignFiles.h"

namespace {

// The largest design with every control named and the window's handle set:
// what names cost beside the running names.
zrn::Design largestNamedDesign() {
    zrn::Design design = zrn::test::largestDesign();
    design.handle = "form";
    for (size_t i = 0; i < design.controls.size(); ++i) design.controls[i].name = "control" + std::to_string(i) + "x";
    return design;
}

void generateDesign(benchmark::State& state, const zrn::Design& design) {
    size_t bytes = 0;
    for (auto _ : state) {
        auto output = zrn::generateCode(design, "12/15/2026 02:00:00");
        bytes = output.program.size() + output.designText.size();
        benchmark::DoNotOptimize(output);
    }
    state.counters["output_bytes"] = static_cast<double>(bytes);
}

void GenerateLargestDesign(benchmark::State& state) { generateDesign(state, zrn::test::largestDesign()); }
BENCHMARK(GenerateLargestDesign)->Unit(benchmark::kMillisecond);
void GenerateLargestNamedDesign(benchmark::State& state) { generateDesign(state, largestNamedDesign()); }
BENCHMARK(GenerateLargestNamedDesign)->Unit(benchmark::kMillisecond);

void readDesign(benchmark::State& state, const zrn::Design& written) {
    const std::string file = zrn::fileBytesFor(zrn::generateCode(written, "D").designText);
    for (auto _ : state) {
        zrn::Design design;
        zrn::readDesignText(zrn::cp1252ToUtf8(file), design);
        benchmark::DoNotOptimize(design);
    }
    state.counters["file_bytes"] = static_cast<double>(file.size());
}

void ReadLargestDesign(benchmark::State& state) { readDesign(state, zrn::test::largestDesign()); }
BENCHMARK(ReadLargestDesign)->Unit(benchmark::kMillisecond);
void ReadLargestNamedDesign(benchmark::State& state) { readDesign(state, largestNamedDesign()); }
BENCHMARK(ReadLargestNamedDesign)->Unit(benchmark::kMillisecond);

}  // namespace
