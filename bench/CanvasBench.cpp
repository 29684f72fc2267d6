// The canvas of the real main window (offscreen) with the largest design there
// can be, 255 controls of each of the eleven kinds and full menus:
// - opening a design until the window has settled (every widget created,
//   shown and painted, no event left), for growing numbers of controls;
// - one undo and one redo of a move, from QUndoStack to the reconciled
//   canvas, with and without the repaint that follows;
// - the memory a history of 100 moves takes.
// Times are measured round the step alone (manual time); the setting up
// between steps is not counted. The time shown is the processor time the
// step took (all threads of the process), so that other work on a shared
// machine does not inflate it; the wall-clock time is the wall_ms counter.

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <QApplication>
#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "GuiFixture.h"
#include "GuiBenchmark.h"
#include "TestData.h"
#include "canvas/DesignCanvas.h"
#include "model/DesignEdits.h"

namespace {

using GuiBenchmark::processorSeconds;
using GuiBenchmark::settle;
using GuiBenchmark::Stopwatch;

GuiFixture* fixture = nullptr;
QSize startSize;

// The largest design with its first count controls, taken kind by kind in
// turn (Graphicbox1, Statictext1, ..., Bmpbutton1, Graphicbox2, ...), so
// that every size has the same mix of kinds.
zrn::Design largestDesignCut(std::size_t count) {
    zrn::Design design = zrn::test::largestDesign();
    std::vector<zrn::PlacedControl> mixed;
    mixed.reserve(design.controls.size());
    for (int index = 1; index <= zrn::kMaxControlIndex; ++index)
        for (const auto& control : design.controls)
            if (control.index == index) mixed.push_back(control);
    mixed.resize(std::min(count, mixed.size()));
    design.controls = std::move(mixed);
    return design;
}

zrn::Design emptyDesign() {
    zrn::Design design = zrn::test::largestDesign();
    design.controls.clear();
    return design;
}

// Each measured step is a function of its own, so that a profiler can pick
// it out (valgrind --tool=callgrind --collect-atstart=no
// --toggle-collect='*openAndSettle*').

// document.load(design) until the window has settled; returns the processor
// time of the load alone (before any event ran).
[[gnu::noinline]] double openAndSettle(DesignDocument& document, const zrn::Design& design) {
    zrn::Design copy = design;
    const double start = processorSeconds();
    document.load(std::move(copy));
    const double loaded = processorSeconds() - start;
    settle();
    return loaded;
}

[[gnu::noinline]] void undoOrRedo(QUndoStack& stack, bool redo, bool withEvents) {
    if (redo)
        stack.redo();
    else
        stack.undo();
    if (withEvents) settle();
}

// The main window at the size the program starts with, or as large as a
// full-HD screen, where the whole canvas of the largest design shows.
void sizeWindow(bool large) {
    fixture->main().resize(large ? QSize(1920, 1080) : startSize);
    settle();
}

// range(0): the number of controls; range(1): 1 for the large window.
void OpenDesign(benchmark::State& state) {
    const zrn::Design design = largestDesignCut(static_cast<std::size_t>(state.range(0)));
    const zrn::Design empty = emptyDesign();
    sizeWindow(state.range(1) == 1);
    DesignDocument& document = fixture->document();
    Stopwatch watch;
    Stopwatch clearing;
    double loading = 0;
    document.load(design);
    settle();
    for (auto _ : state) {
        clearing.start();
        document.load(empty);
        settle();
        clearing.stop();
        watch.start();
        loading += openAndSettle(document, design);
        state.SetIterationTime(watch.stop());
    }
    watch.report(state);
    // The part of it before any event ran: document.load() and the canvas's
    // reconciling.
    state.counters["load_ms"] = loading * 1000 / watch.steps;
    // Taking the design off the canvas again (an empty design loaded).
    state.counters["clear_ms"] = clearing.processor * 1000 / clearing.steps;
    if (!fixture->canvas().widgetFor({zrn::ControlKind::BmpButton, 1}) && state.range(0) >= 11)
        state.SkipWithError("the canvas shows no widget for Bmpbutton1");
    state.counters["controls"] = static_cast<double>(design.controls.size());
    state.counters["us_per_control"] =
        benchmark::Counter(static_cast<double>(design.controls.size()),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    document.load(empty);
    settle();
}
BENCHMARK(OpenDesign)
    ->ArgsProduct({{350, 700, 1400, 2805}, {0, 1}})
    ->ArgNames({"controls", "large_window"})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Loads the largest design and moves Button1 by 300 twips right and down,
// as the end of a drag does.
void openLargestWithOneMove() {
    DesignDocument& document = fixture->document();
    sizeWindow(false);
    document.load(zrn::test::largestDesign());
    settle();
    const zrn::ControlId id{zrn::ControlKind::Button, 1};
    const zrn::PlacedControl start = *document.control(id);
    document.edit(
        QStringLiteral("Move Button1"),
        [&](zrn::Design& design) {
            return zrn::moveControl(design, id, {start.left, start.top}, 300, 300, false);
        },
        DesignChange::ofControl(id), id);
    settle();
}

// One undo or one redo of the move; range(0): 0 undo, 1 redo; range(1): 1
// when the events that follow (the repaint) count too.
void UndoRedoMove(benchmark::State& state) {
    const bool redo = state.range(0) == 1;
    const bool withEvents = state.range(1) == 1;
    openLargestWithOneMove();
    QUndoStack& stack = fixture->document().undoStack();
    QWidget* widget = fixture->canvas().widgetFor({zrn::ControlKind::Button, 1});
    const QPoint moved = widget->pos();
    Stopwatch watch;
    for (auto _ : state) {
        if (redo) {
            stack.undo();
            settle();
        }
        watch.start();
        undoOrRedo(stack, redo, withEvents);
        state.SetIterationTime(watch.stop());
        if ((widget->pos() == moved) != redo) {
            state.SkipWithError("the canvas did not follow the step");
            break;
        }
        settle();
        if (!redo) stack.redo();
        settle();
    }
    watch.report(state);
    state.SetLabel(std::string(redo ? "redo" : "undo") + (withEvents ? ", events and repaint" : ", canvas reconciled"));
}
BENCHMARK(UndoRedoMove)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->ArgNames({"redo", "with_repaint"})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

double residentMegabytes() {
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

double heapMegabytes() {
    malloc_trim(0);
    return static_cast<double>(mallinfo2().uordblks) / (1024.0 * 1024.0);
}

// 100 moves pushed through DesignDocument::edit onto the largest design, of
// every 28th control (so of every kind), the canvas following each; the
// memory they add stays while the history holds them.
void HistoryOfHundredMoves(benchmark::State& state) {
    DesignDocument& document = fixture->document();
    double heap = 0, resident = 0;
    Stopwatch watch;
    sizeWindow(false);
    for (auto _ : state) {
        document.load(zrn::test::largestDesign());
        settle();
        const double heapBefore = heapMegabytes();
        const double residentBefore = residentMegabytes();
        const auto& controls = document.design().controls;
        double editing = 0;
        watch = {};
        for (int step = 0; step < 100; ++step) {
            const auto& control = controls[static_cast<std::size_t>(step * 28)];
            const zrn::ControlId id{control.kind, control.index};
            const zrn::TwipsPoint from{control.left, control.top};
            watch.start();
            document.edit(
                QStringLiteral("Move %1").arg(DesignDocument::nameOf(id)),
                [&](zrn::Design& design) { return zrn::moveControl(design, id, from, 150, 150, false); },
                DesignChange::ofControl(id), id);
            editing += watch.stop();
            settle();
        }
        if (document.undoStack().count() != 100) state.SkipWithError("not every move became a step");
        heap = heapMegabytes() - heapBefore;
        resident = residentMegabytes() - residentBefore;
        state.SetIterationTime(editing);
    }
    state.counters["heap_MB"] = heap;
    state.counters["rss_MB"] = resident;
    state.counters["rss_total_MB"] = residentMegabytes();
    state.counters["ms_per_edit"] = watch.processor * 1000 / 100;
    watch.report(state);
    document.load(emptyDesign());
    settle();
}
BENCHMARK(HistoryOfHundredMoves)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return GuiBenchmark::run(argc, argv, fixture, [](GuiFixture& window) { startSize = window.main().size(); });
}
