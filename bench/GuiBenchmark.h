#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>

class GuiFixture;

// What the Google Benchmark runs of the real main window share.
namespace GuiBenchmark {

// The processor time of the process (all its threads), in seconds.
double processorSeconds();

// Processor and wall-clock time of the steps measured: the processor time
// is what a step reports, so that other work on a shared machine does not
// inflate it; the wall-clock time is the wall_ms counter.
struct Stopwatch {
    double processor = 0;
    double wall = 0;
    int steps = 0;
    double startProcessor = 0;
    std::chrono::steady_clock::time_point startWall;

    void start();
    // The processor time of the step just ended.
    double stop();
    void report(benchmark::State& state) const;
};

// Runs every event there is, deferred deletions included, until a pass
// finds nothing more to do.
void settle();

// Runs the benchmarks the command line names against one main window built
// as the program builds it, offscreen, with its own settings store; fixture
// points at it meanwhile. prepare may set the window up first.
int run(int argc, char** argv, GuiFixture*& fixture, const std::function<void(GuiFixture&)>& prepare = {});

}  // namespace GuiBenchmark
