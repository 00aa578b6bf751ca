// One observer for the durable steps, and ntdll's flush without a device flush where there is one.
#include "platform/internal/durable_steps.h"

#include <atomic>

#ifdef _WIN32
#include <windows.h>
#endif

namespace platform::internal {

namespace {

std::atomic<DurableStepObserver> g_observer{nullptr};

#ifdef _WIN32
// Found by name at run time: ntdll of Windows 8.1 and before has no such export, and a program
// that linked it would not start there.
FlushBuffersFileEx SystemFlushWithoutDeviceFlush() {
  const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
  if (ntdll == nullptr) {
    return nullptr;
  }
  return reinterpret_cast<FlushBuffersFileEx>(
      reinterpret_cast<void*>(GetProcAddress(ntdll, "NtFlushBuffersFileEx")));
}

struct Replaced {
  std::atomic<bool> active{false};
  std::atomic<FlushBuffersFileEx> flush{nullptr};
};

Replaced g_replaced;
#endif

}  // namespace

void ObserveDurableSteps(DurableStepObserver observer) { g_observer.store(observer); }

void TellDurableStep(DurableStep step, const std::filesystem::path& target) {
  if (const DurableStepObserver observer = g_observer.load(std::memory_order_relaxed)) {
    observer(step, target);
  }
}

#ifdef _WIN32
FlushBuffersFileEx FlushWithoutDeviceFlush() {
  if (g_replaced.active.load()) {
    return g_replaced.flush.load();
  }
  static const FlushBuffersFileEx system = SystemFlushWithoutDeviceFlush();
  return system;
}

void ReplaceFlushWithoutDeviceFlush(FlushBuffersFileEx flush) {
  g_replaced.flush.store(flush);
  g_replaced.active.store(true);
}

void RestoreFlushWithoutDeviceFlush() { g_replaced.active.store(false); }
#endif

}  // namespace platform::internal
