// The code view of the real main window (offscreen) with the largest design
// there can be (255 controls of each of the eleven kinds, full menus):
// - its update after one move of a control: generating the program, showing
//   only what changed and colouring it, mapping the lines to the controls;
//   once alone and once with the repaint that follows;
// - filling the view when that design is opened while it shows;
// - an edit while the view is hidden, which generates nothing.
// The time shown is the processor time of the step (manual time), so that
// other work on a shared machine does not inflate it; wall_ms is the
// wall-clock time.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPlainTextEdit>

#include "GuiFixture.h"
#include "GuiBenchmark.h"
#include "TestData.h"
#include "app/MainActions.h"
#include "codeview/CodeDock.h"
#include "model/DesignEdits.h"

namespace {

using GuiBenchmark::settle;
using GuiBenchmark::Stopwatch;

GuiFixture* fixture = nullptr;

CodeDock& dock() { return fixture->main().codeDock(); }

void showDock(bool shown) {
    if (dock().isVisible() != shown) fixture->main().actions().viewCode->trigger();
    settle();
}

const zrn::ControlId kButton{zrn::ControlKind::Button, 1};

// Moves Button1 right by 150 twips, or back.
void moveButton(bool back) {
    DesignDocument& document = fixture->document();
    const zrn::PlacedControl start = *document.control(kButton);
    document.edit(
        QStringLiteral("Move Button1"),
        [&](zrn::Design& design) {
            return zrn::moveControl(design, kButton, {start.left, start.top}, back ? -150 : 150, 0, false);
        },
        DesignChange::ofControl(kButton), kButton);
}

// range(0): 1 when the repaint that follows counts too.
void UpdateAfterMove(benchmark::State& state) {
    const bool withRepaint = state.range(0) == 1;
    fixture->document().load(zrn::test::largestDesign());
    showDock(true);
    fixture->document().select(kButton);
    settle();
    Stopwatch watch;
    bool back = false;
    for (auto _ : state) {
        moveButton(back);
        back = !back;
        watch.start();
        dock().refresh();
        if (withRepaint) settle();
        state.SetIterationTime(watch.stop());
        if (!dock().upToDate()) {
            state.SkipWithError("the view did not follow the move");
            break;
        }
        settle();
    }
    watch.report(state);
    state.counters["program_lines"] = dock().view()->document()->blockCount();
    state.SetLabel(withRepaint ? "update and repaint" : "update");
}
BENCHMARK(UpdateAfterMove)->Arg(0)->Arg(1)->ArgName("with_repaint")->UseManualTime()->Unit(benchmark::kMillisecond);

// The largest design opened while the view shows an empty one: the whole
// program is laid out and coloured.
void OpenWhileShown(benchmark::State& state) {
    showDock(true);
    Stopwatch watch;
    for (auto _ : state) {
        fixture->document().load(zrn::Design{});
        dock().refresh();
        settle();
        fixture->document().load(zrn::test::largestDesign());
        watch.start();
        dock().refresh();
        state.SetIterationTime(watch.stop());
        settle();
    }
    watch.report(state);
}
BENCHMARK(OpenWhileShown)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

// A move while the view is hidden: the document's edit and the canvas alone.
void EditWhileHidden(benchmark::State& state) {
    fixture->document().load(zrn::test::largestDesign());
    showDock(false);
    Stopwatch watch;
    bool back = false;
    for (auto _ : state) {
        watch.start();
        moveButton(back);
        settle();
        state.SetIterationTime(watch.stop());
        back = !back;
        if (dock().upToDate()) {
            state.SkipWithError("the hidden view was brought up to date");
            break;
        }
    }
    watch.report(state);
}
BENCHMARK(EditWhileHidden)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return GuiBenchmark::run(argc, argv, fixture, [](GuiFixture& window) { window.main().resize(1280, 900); });
}
