#include "RecoveryKeeper.h"

#include <QGuiApplication>

RecoveryKeeper::RecoveryKeeper(const QString& folder, const zrn::Design& design, std::function<RecoveryCopy()> capture,
                               RecoveryTiming timing, QObject* parent)
    : QObject(parent), store_(folder), design_(design), capture_(std::move(capture)), timing_(timing) {
    connect(&checks_, &QTimer::timeout, this, &RecoveryKeeper::check);
}

void RecoveryKeeper::start() {
    if (store_.hasOwnCopy())
        markRecovered();
    else
        markSaved();
    checks_.start(timing_.checkMs);
}

void RecoveryKeeper::markRecovered() {
    lastKept_ = design_;
    saved_.reset();
    sinceWrite_.start();
}

void RecoveryKeeper::markSaved() {
    lastKept_ = design_;
    saved_ = design_;
    sinceWrite_.invalidate();
    store_.removeOwnCopy();
}

void RecoveryKeeper::finish() {
    checks_.stop();
    store_.removeOwnCopy();
}

void RecoveryKeeper::check() {
    if (QGuiApplication::mouseButtons() != Qt::NoButton) return;
    if (design_ == lastKept_) return;
    if (design_ == saved_) {
        markSaved();
        return;
    }
    if (sinceWrite_.isValid() && !sinceWrite_.hasExpired(timing_.writeMs)) return;
    // Failed or not, the next try waits a whole interval.
    sinceWrite_.start();
    const QString error = store_.write(capture_());
    if (!error.isEmpty()) {
        emit writeFailed(error);
        return;
    }
    lastKept_ = design_;
}
