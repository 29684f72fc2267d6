#pragma once

#include <optional>

#include "RecoveryCopy.h"

class Dialogs;
class QWidget;
class RecoveryStore;

// At start-up, offers each copy left by an instance that ended unexpectedly:
// Recover, Discard or Later. Returns the copy recovered, which has become
// this instance's own; once one is recovered the rest wait for the next start.
std::optional<RecoveryCopy> offerRecovery(QWidget* parent, Dialogs& dialogs, RecoveryStore& store);
