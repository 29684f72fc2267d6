#include "DesignSession.h"

#include <QAction>

void DesignSession::bindStates(const QAction* snap, const QAction* lock, const QAction* run) {
    snap_ = snap;
    lock_ = lock;
    run_ = run;
}

bool DesignSession::snapToGrid() const { return snap_ && snap_->isChecked(); }
bool DesignSession::lockControls() const { return lock_ && lock_->isChecked(); }
bool DesignSession::runMode() const { return run_ && !run_->isEnabled(); }

zrn::PlacedControl* DesignSession::selectedControl() {
    return SelectedControl ? control(*SelectedControl) : nullptr;
}
