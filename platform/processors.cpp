// The process's processors from its affinity mask, where the system keeps one.
#include "platform/processors.h"

#ifdef _WIN32
#include <windows.h>
#elif defined(__linux__)
#include <sched.h>
#endif

#include <algorithm>
#include <bit>
#include <cstdint>
#include <thread>

namespace platform {

// Counts the bits set in the affinity mask, and falls back on the machine's processor count when
// that mask cannot be read or is empty.
unsigned ProcessorsToRunOn() {
#ifdef _WIN32
  DWORD_PTR process_mask = 0;
  DWORD_PTR system_mask = 0;
  // A successful call can still give a mask of 0, for a process with threads in several processor
  // groups.
  if (GetProcessAffinityMask(GetCurrentProcess(), &process_mask, &system_mask) != 0 &&
      process_mask != 0) {
    return static_cast<unsigned>(std::popcount(static_cast<std::uint64_t>(process_mask)));
  }
#elif defined(__linux__)
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  if (sched_getaffinity(0, sizeof allowed, &allowed) == 0 && CPU_COUNT(&allowed) > 0) {
    return static_cast<unsigned>(CPU_COUNT(&allowed));
  }
#endif
  // hardware_concurrency returns 0 when the count is unknown.
  return std::max(1U, std::thread::hardware_concurrency());
}

}  // namespace platform
