// Generating and reading the largest design there can be: 255 controls of
// each of the eleven kinds, ten full menus and a full popup menu.

#include <benchmark/benchmark.h>

#include "TestData.h"
#include "codegen/GenerateCode.h"
#include "designfile/Cp1252.h"
#include "designfile/DesignFileReader.h"
#include "designfile/SaveDesignFiles.h"

namespace {

void GenerateLargestDesign(benchmark::State& state) {
    const zrn::Design design = zrn::test::largestDesign();
    size_t bytes = 0;
    for (auto _ : state) {
        auto output = zrn::GenerateCode(design, "12/15/2026 02:00:00");
        bytes = output.GeneratedCode.size() + output.DesignText.size();
        benchmark::DoNotOptimize(output);
    }
    state.counters["output_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(GenerateLargestDesign)->Unit(benchmark::kMillisecond);

void ReadLargestDesign(benchmark::State& state) {
    const std::string file =
        zrn::fileBytesFor(zrn::GenerateCode(zrn::test::largestDesign(), "D").DesignText);
    for (auto _ : state) {
        zrn::Design design;
        zrn::readDesignText(zrn::cp1252ToUtf8(file), design);
        benchmark::DoNotOptimize(design);
    }
    state.counters["file_bytes"] = static_cast<double>(file.size());
}
BENCHMARK(ReadLargestDesign)->Unit(benchmark::kMillisecond);

}  // namespace
