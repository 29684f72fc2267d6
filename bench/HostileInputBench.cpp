// Reading and importing 16 MB of hostile input, each shape the way zrn-gen
// and Open take it: design files read and generated again, programs imported.
// The time and the bytes of each must grow no faster than the input: each
// takes under a second and under 100 MB, the input's own bytes included
// (the counter peak_MB, the most heap live at once while it runs).

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "PeakHeap.h"
#include "TestData.h"
#include "codegen/GenerateCode.h"
#include "designfile/DesignFileReader.h"
#include "designfile/SaveDesignFiles.h"
#include "programimport/ProgramImport.h"
#include "text/Cp1252.h"

namespace {

constexpr size_t kFileBytes = 16 * 1024 * 1024;

std::string repeated(std::string_view piece, std::string_view head = {}, std::string_view tail = {}) {
    std::string text(head);
    text.reserve(kFileBytes + piece.size() + tail.size());
    while (text.size() < kFileBytes) text += piece;
    text += tail;
    return text;
}

std::string randomBytes() {
    std::string bytes(kFileBytes, '\0');
    std::uint64_t state = 0x2545F4914F6CDD1DULL;
    for (char& byte : bytes) {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        byte = static_cast<char>(state >> 56);
    }
    return bytes;
}

// The largest design's file over and over, its lines ending in CR alone.
std::string crOnlyDesigns() {
    std::string design = zrn::fileBytesFor(zrn::generateCode(zrn::test::largestDesign(), "D").designText);
    std::string crOnly;
    for (const char c : design)
        if (c != '\n') crOnly += c;
    return repeated(crOnly);
}

void reportPeakHeap(benchmark::State& state) {
    state.counters["peak_MB"] = static_cast<double>(zrn::bench::peakHeapBytes()) / (1024.0 * 1024.0);
}

void readAndGenerate(benchmark::State& state, const std::string& file) {
    zrn::bench::resetPeakHeap();
    for (auto _ : state) {
        zrn::Design design;
        zrn::readDesignFileBytes(file, design);
        auto output = zrn::generateCode(design, "D");
        benchmark::DoNotOptimize(output);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file.size()));
    reportPeakHeap(state);
}

void importOf(benchmark::State& state, const std::string& program) {
    zrn::bench::resetPeakHeap();
    for (auto _ : state) {
        auto result = zrn::importProgram(program, 0, zrn::Design{});
        benchmark::DoNotOptimize(result);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * program.size()));
    reportPeakHeap(state);
}

const char* const kWindow = "WindowWidth = 300 : WindowHeight = 200\r\nopen \"x\" for window as #w\r\n";

void ReadSlashes(benchmark::State& state) { readAndGenerate(state, repeated("/")); }
BENCHMARK(ReadSlashes)->Unit(benchmark::kMillisecond);

void ReadSlashLines(benchmark::State& state) { readAndGenerate(state, repeated("//\r\n")); }
BENCHMARK(ReadSlashLines)->Unit(benchmark::kMillisecond);

void ReadRandomBytes(benchmark::State& state) { readAndGenerate(state, randomBytes()); }
BENCHMARK(ReadRandomBytes)->Unit(benchmark::kMillisecond);

void ReadCrOnlyDesigns(benchmark::State& state) { readAndGenerate(state, crOnlyDesigns()); }
BENCHMARK(ReadCrOnlyDesigns)->Unit(benchmark::kMillisecond);

void ReadLongCaption(benchmark::State& state) {
    readAndGenerate(state,
                    repeated("x/", "-1/0/0/0/0/0/\r\n300/200\r\nstatictext/1/0/0/100/100/", "/\r\nw/window/Arial/"));
}
BENCHMARK(ReadLongCaption)->Unit(benchmark::kMillisecond);

void ReadLongNumber(benchmark::State& state) { readAndGenerate(state, repeated("9", "-1/0/0/0/0/0/\r\n")); }
BENCHMARK(ReadLongNumber)->Unit(benchmark::kMillisecond);

void ImportSum(benchmark::State& state) { importOf(state, repeated("+1", std::string(kWindow) + "WindowWidth = 1")); }
BENCHMARK(ImportSum)->Unit(benchmark::kMillisecond);

void ImportParentheses(benchmark::State& state) {
    importOf(state, repeated("(", std::string(kWindow) + "WindowWidth = "));
}
BENCHMARK(ImportParentheses)->Unit(benchmark::kMillisecond);

void ImportSlashes(benchmark::State& state) { importOf(state, repeated("/", kWindow)); }
BENCHMARK(ImportSlashes)->Unit(benchmark::kMillisecond);

void ImportEmptyStatements(benchmark::State& state) { importOf(state, repeated("a:", kWindow)); }
BENCHMARK(ImportEmptyStatements)->Unit(benchmark::kMillisecond);

void ImportOpenLabels(benchmark::State& state) { importOf(state, repeated("[:", kWindow)); }
BENCHMARK(ImportOpenLabels)->Unit(benchmark::kMillisecond);

void ImportContinuations(benchmark::State& state) { importOf(state, repeated("a _\r\n", kWindow)); }
BENCHMARK(ImportContinuations)->Unit(benchmark::kMillisecond);

void ImportWindowsAndCommands(benchmark::State& state) {
    importOf(state,
             repeated("open \"x\" for window as #w\r\n#w \"cls\"\r\nbutton #v.b, \"b\", [b], UL, 1, 1, 9, 9\r\n"));
}
BENCHMARK(ImportWindowsAndCommands)->Unit(benchmark::kMillisecond);

void ImportLongCaption(benchmark::State& state) {
    importOf(state, repeated("x", "button #w.b, \"", std::string("\", [b], UL, 1, 1, 9, 9\r\n") + kWindow));
}
BENCHMARK(ImportLongCaption)->Unit(benchmark::kMillisecond);

void ImportRandomBytes(benchmark::State& state) {
    importOf(state, zrn::cp1252ToUtf8(std::string(kWindow) + randomBytes()));
}
BENCHMARK(ImportRandomBytes)->Unit(benchmark::kMillisecond);

}  // namespace
