// A window of a 10,000-line hand-written program opened in place and saved
// after one edit: under 50 ms of core work. Its peer, the plain import of
// the same program, runs beside it.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "inplace/InPlaceSave.h"
#include "model/NumberText.h"
#include "programimport/ProgramImport.h"

namespace {

constexpr int kLines = 10000;

// Forty controls set up for a window, then subs of ordinary code up to the
// line count, CR LF ended.
std::string tenThousandLines() {
    std::string program = "nomainwin\r\nWindowWidth = 640 : WindowHeight = 480\r\n";
    int lines = 2;
    for (int i = 1; i <= 40; ++i, ++lines) {
        const std::string n = zrn::integerText(i);
        program += "    button #main.b" + n + ", \"Button " + n + "\", [click" + n + "], UL, " +
                   zrn::integerText(10 + (i % 8) * 75) + ", " + zrn::integerText(10 + (i / 8) * 40) + ", 70, 25\r\n";
    }
    program += "    open \"Ten thousand lines\" for window as #main\r\n    #main \"trapclose [quit]\"\r\n    wait\r\n";
    lines += 3;
    for (int sub = 1; lines < kLines; ++sub) {
        const std::string n = zrn::integerText(sub);
        program += "\r\nsub work" + n + " count\r\n";
        lines += 2;
        for (int i = 0; i < 20 && lines < kLines - 1; ++i, ++lines)
            program += "    total = total + count * " + zrn::integerText(i) + " ' step " + zrn::integerText(i) + "\r\n";
        program += "end sub\r\n";
        ++lines;
    }
    return program;
}

void ImportTenThousandLines(benchmark::State& state) {
    const std::string program = tenThousandLines();
    for (auto _ : state) {
        auto result = zrn::importProgram(program, size_t{0}, zrn::Design{});
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(ImportTenThousandLines)->Unit(benchmark::kMillisecond);

void OpenInPlaceAndSaveOneEdit(benchmark::State& state) {
    const std::string program = tenThousandLines();
    size_t written = 0;
    for (auto _ : state) {
        const zrn::InPlaceImport opened = zrn::importProgramInPlace(program, 0, zrn::Design{});
        zrn::Design now = opened.import.design;
        now.controls[7].left += 15;
        const zrn::InPlaceSave saved = zrn::saveInPlace(program, opened.places, opened.import.design, now);
        written = saved.program.size();
        benchmark::DoNotOptimize(saved);
    }
    state.counters["program_bytes"] = static_cast<double>(written);
    state.counters["lines"] = static_cast<double>(std::count(program.begin(), program.end(), '\n'));
}
BENCHMARK(OpenInPlaceAndSaveOneEdit)->Unit(benchmark::kMillisecond);

}  // namespace
