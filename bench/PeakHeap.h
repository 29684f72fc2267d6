#pragma once

#include <cstddef>

namespace zrn::bench {

// The heap the benchmark binary uses, counted by its own operator new:
// what is live now, and the most that was live since the last reset.
std::size_t liveHeapBytes();
std::size_t peakHeapBytes();
// Starts a new peak from what is live now.
void resetPeakHeap();

}  // namespace zrn::bench
