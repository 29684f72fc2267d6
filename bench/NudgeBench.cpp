// One arrow key on a canvas that holds 500 controls, with one of them
// selected and the canvas holding the keyboard focus: the key event, the
// undoable step it pushes, the reconciled widget, handles, outline and panel,
// and the repaint that follows. A fresh press (a new undo step each time)
// and a held key's repeat (merged into the step) are measured apart. The
// target is under 1 ms a key press.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <chrono>

#include "GuiFixture.h"
#include "GuiBenchmark.h"
#include "canvas/DesignCanvas.h"
#include "model/Arrange.h"

namespace {

using Clock = std::chrono::steady_clock;

GuiFixture* fixture = nullptr;

// Side by side, as a large window lays them out, or overlapping three or
// four neighbours each (as the drag benchmark has them), so that every
// repaint touches several controls.
void fiveHundredControls(bool overlapping) {
    zrn::Design design;
    for (int i = 0; i < 500; ++i) {
        const auto kind = static_cast<zrn::ControlKind>(i % zrn::kControlKindCount);
        const int index = i / zrn::kControlKindCount + 1;
        const float left = float(i % 25) * (overlapping ? 300 : 1000);
        const float top = float(i / 25) * (overlapping ? 200 : 400);
        design.controls.push_back({kind, index, left, top, 900, 300, "C" + std::to_string(i)});
    }
    fixture->document().load(std::move(design));
    QApplication::processEvents();
}

// One press and the repaint it causes; a function of its own so that a
// profiler can pick it out (valgrind --tool=callgrind --collect-atstart=no
// --toggle-collect='*pressAndPaint*').
[[gnu::noinline]] void pressAndPaint(QWidget& canvas, QKeyEvent& press, Clock::duration& keyTime,
                                     Clock::duration& paintTime) {
    const auto start = Clock::now();
    QApplication::sendEvent(&canvas, &press);
    const auto handled = Clock::now();
    QApplication::processEvents();
    keyTime += handled - start;
    paintTime += Clock::now() - handled;
}

// range(0): 1 for a held key's repeats, 0 for fresh presses; range(1): 1
// for overlapping controls.
void NudgeOneAmongFiveHundred(benchmark::State& state) {
    const bool repeat = state.range(0) == 1;
    fiveHundredControls(state.range(1) == 1);
    DesignDocument& document = fixture->document();
    // A long run of fresh presses keeps a bounded history, as a user's would.
    document.undoStack().setUndoLimit(200);
    const zrn::ControlId id{zrn::ControlKind::Button, 10};
    document.select(id);
    DesignCanvas& canvas = fixture->canvas();
    canvas.setFocus();
    QApplication::processEvents();
    const float startLeft = document.control(id)->left;
    int presses = 0;
    Clock::duration keyTime{};
    Clock::duration paintTime{};
    for (auto _ : state) {
        // Right and left in turn, so that the control stays in view.
        const Qt::Key key = presses % 2 ? Qt::Key_Left : Qt::Key_Right;
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(), repeat && presses > 0);
        pressAndPaint(canvas, press, keyTime, paintTime);
        ++presses;
    }
    // The two halves of a press: the edit up to the repaint request, and
    // the repaint.
    state.counters["key_us"] = std::chrono::duration<double, std::micro>(keyTime).count() / presses;
    state.counters["paint_us"] = std::chrono::duration<double, std::micro>(paintTime).count() / presses;
    const float left = document.control(id)->left;
    if (left != startLeft && left != startLeft + zrn::kNudgeTwips)
        state.SkipWithError("the keys did not move the control");
    state.SetItemsProcessed(presses);
    document.load(zrn::Design());
    document.undoStack().setUndoLimit(0);
    QApplication::processEvents();
}
BENCHMARK(NudgeOneAmongFiveHundred)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->ArgNames({"held", "overlapping"})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return GuiBenchmark::run(argc, argv, fixture); }
