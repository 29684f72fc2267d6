#include "FirstPaintReport.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <ctime>

namespace {

long long nanoseconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

void reportAndEnd() {
    std::printf("%lld %lld\n", nanoseconds(CLOCK_MONOTONIC), nanoseconds(CLOCK_PROCESS_CPUTIME_ID));
    std::fflush(stdout);
    // A normal end, so that nothing is left behind for the next start to
    // clean up (a recovery lock, say).
    QCoreApplication::exit(0);
}

}  // namespace

void FirstPaintReport::watchIfAsked(QWidget& window) {
    if (qEnvironmentVariableIsEmpty("ZRN_REPORT_FIRST_PAINT")) return;
    QCoreApplication::instance()->installEventFilter(new FirstPaintReport(window));
}

FirstPaintReport::FirstPaintReport(QWidget& window) : QObject(QCoreApplication::instance()), window_(window) {}

bool FirstPaintReport::eventFilter(QObject* watched, QEvent* event) {
    // A top-level widget paints itself while its window handles the expose
    // event; the report waits, queued, until that has happened.
    if (event->type() == QEvent::Expose && watched == window_.windowHandle() && window_.windowHandle()->isExposed()) {
        // Only the first paint counts.
        QCoreApplication::instance()->removeEventFilter(this);
        QMetaObject::invokeMethod(this, &reportAndEnd, Qt::QueuedConnection);
    }
    return false;
}
