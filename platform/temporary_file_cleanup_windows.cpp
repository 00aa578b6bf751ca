// The registry of temporary files and the console control handler that removes them. The handler
// runs on a thread of its own while the others go on, so one lock orders it with every file's
// creation, registration and rename.
#include "platform/temporary_file_cleanup.h"

#ifdef _WIN32

#include <windows.h>

#include <array>
#include <cstddef>
#include <optional>
#include <utility>

#include "platform/internal/console_control_handler.h"

namespace platform {

namespace {

constexpr std::size_t kPlaces = kMostRegisteredFiles;

struct Registry {
  std::recursive_mutex lock;
  std::array<std::optional<std::filesystem::path>, kPlaces> files;
  bool ending = false;  // a console event has come: every file is to go
};

Registry& TheRegistry() {
  // Never destroyed: the handler may run while the process is ending.
  static Registry* registry = new Registry;
  return *registry;
}

}  // namespace

namespace internal {

BOOL WINAPI RemoveTemporaryFilesOnConsoleEvent(DWORD /*event: each one ends the process*/) {
  Registry& registry = TheRegistry();
  const std::lock_guard lock(registry.lock);
  registry.ending = true;
  for (const std::optional<std::filesystem::path>& file : registry.files) {
    if (file) {
      DeleteFileW(file->c_str());
    }
  }
  return FALSE;
}

}  // namespace internal

void InstallTemporaryFileCleanup() {
  static std::once_flag installed;
  std::call_once(installed,
                 [] { SetConsoleCtrlHandler(internal::RemoveTemporaryFilesOnConsoleEvent, TRUE); });
}

TemporaryFileRegistration TemporaryFileRegistration::Register(const std::filesystem::path& file) {
  Registry& registry = TheRegistry();
  const std::lock_guard lock(registry.lock);
  if (registry.ending) {
    DeleteFileW(file.c_str());
    return {};
  }
  for (std::size_t index = 0; index < kPlaces; ++index) {
    if (!registry.files[index]) {
      registry.files[index] = file;
      return TemporaryFileRegistration(static_cast<int>(index));
    }
  }
  return {};
}

void TemporaryFileRegistration::End() noexcept {
  if (place_ < 0) {
    return;
  }
  Registry& registry = TheRegistry();
  const std::lock_guard lock(registry.lock);
  registry.files[static_cast<std::size_t>(std::exchange(place_, -1))].reset();
}

EndingSignalsHeldBack::EndingSignalsHeldBack() noexcept : lock_(TheRegistry().lock) {}

EndingSignalsHeldBack::~EndingSignalsHeldBack() = default;

}  // namespace platform

#endif  // _WIN32
