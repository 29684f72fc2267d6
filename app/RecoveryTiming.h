#pragma once

// How often the recovery copy is looked after: a cheap check every checkMs,
// and a write at most once every writeMs. Tests shorten both.
struct RecoveryTiming {
    int checkMs = 1000;
    int writeMs = 30000;
};
