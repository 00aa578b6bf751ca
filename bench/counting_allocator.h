// The heap's use as counted by the program's own global operator new and delete.
#pragma once

#include <cstddef>

namespace bench {

// Bytes asked of operator new and not yet given back.
[[nodiscard]] std::size_t HeapBytesInUse();

// The most HeapBytesInUse() has been since the last ResetHeapPeak().
[[nodiscard]] std::size_t HeapPeakBytes();

void ResetHeapPeak();

}  // namespace bench
