#pragma once

#include <optional>

#include "RecoveryCopy.h"

class Dialogs;
class QWidget;
class RecoveryStore;

// Offers in turn each copy the store has claimed, left by an instance that
// ended unexpectedly: Recover, Discard or Later. Returns the copy recovered,
// which has become this instance's own; the copies after it stay claimed
// for the next offer.
std::optional<RecoveryCopy> offerRecovery(QWidget* parent, Dialogs& dialogs, RecoveryStore& store);
