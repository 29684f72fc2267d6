#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <functional>
#include <optional>

#include "RecoveryStore.h"
#include "RecoveryTiming.h"
#include "model/Design.h"

// Keeps a recovery copy of the design while it differs from its files. A
// cheap check compares the design with the one last saved or written; when
// they differ, the copy is written at once the first time and then at most
// once a write interval, and an edit undone back to the saved design takes
// the copy away. Nothing is written while a mouse button is held, so a drag
// never waits for it.
class RecoveryKeeper : public QObject {
    Q_OBJECT
public:
    // capture builds the copy of the design as it stands.
    RecoveryKeeper(const QString& folder, const zrn::Design& design, std::function<RecoveryCopy()> capture,
                   RecoveryTiming timing, QObject* parent = nullptr);

    RecoveryStore& store() { return store_; }

    // Starts the checks from the design as it stands: saved, or (recovered)
    // held by this instance's copy when it has one.
    void start();
    // The design now is the one this instance's copy holds, in no file yet.
    void markRecovered();
    // The design now matches its files: the copy goes.
    void markSaved();
    // A normal exit: no more checks, and the copy goes.
    void finish();
    // One check, as the timer makes them: writes the copy when the design
    // differs from its files and the write interval allows.
    void check();

signals:
    void writeFailed(const QString& reason);

private:
    RecoveryStore store_;
    const zrn::Design& design_;
    std::function<RecoveryCopy()> capture_;
    RecoveryTiming timing_;
    // The design as last saved or written to the copy.
    zrn::Design lastKept_;
    // The design as its files hold it; unknown for a recovered design.
    std::optional<zrn::Design> saved_;
    QElapsedTimer sinceWrite_;
    QTimer checks_;
};
