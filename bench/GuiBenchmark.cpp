#include "GuiBenchmark.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <cstdio>
#include <ctime>
#include <memory>

#include "GuiFixture.h"
#include "OffscreenHome.h"

namespace GuiBenchmark {

double processorSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

void Stopwatch::start() {
    startWall = std::chrono::steady_clock::now();
    startProcessor = processorSeconds();
}

double Stopwatch::stop() {
    const double step = processorSeconds() - startProcessor;
    processor += step;
    wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - startWall).count();
    ++steps;
    return step;
}

void Stopwatch::report(benchmark::State& state) const {
    if (steps) state.counters["wall_ms"] = wall * 1000 / steps;
}

void settle() {
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    for (int pass = 0; pass < 1000; ++pass) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::sendPostedEvents();
        if (!dispatcher->processEvents(QEventLoop::AllEvents) && pass >= 2) break;
    }
}

int run(int argc, char** argv, GuiFixture*& fixture, const std::function<void(GuiFixture&)>& prepare) {
    const OffscreenHome home;
    QApplication application(argc, argv);
    OffscreenHome::nameApplication();
    // The offscreen platform warns of every size hint it cannot pass on.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (!message.contains(QLatin1String("propagateSizeHints")))
            std::fprintf(stderr, "%s%s\n", type >= QtWarningMsg ? "warning: " : "", qPrintable(message));
    });
    benchmark::Initialize(&argc, argv);
    auto window = std::make_unique<GuiFixture>();
    fixture = window.get();
    if (prepare) prepare(*window);
    benchmark::RunSpecifiedBenchmarks();
    fixture = nullptr;
    window.reset();
    benchmark::Shutdown();
    return 0;
}

}  // namespace GuiBenchmark
