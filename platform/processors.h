// How many processors this process may run on: whether a second thread can work beside the first.
#pragma once

namespace platform {

// At least 1. The processors the process is allowed on (its affinity, as `taskset` sets it),
// not all of the machine's.
[[nodiscard]] unsigned ProcessorsToRunOn();

}  // namespace platform
