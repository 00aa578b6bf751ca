// Temporary files removed when the process is ended from outside (a signal such as SIGINT on
// POSIX; Ctrl-C, Ctrl-Break, closing the console, logoff or shutdown on Windows), which would
// otherwise leave them behind.
#pragma once

#ifdef _WIN32
#include <filesystem>
#include <mutex>
#else
#include <signal.h>

#include <string_view>
#endif
#include <cstddef>
#include <utility>

namespace platform {

// An unpack holds a batch of temporary files (WholeFileBatch::kMostHeld) until they are synced
// together; the rest is headroom for the other threads' saves.
inline constexpr std::size_t kMostRegisteredFiles = 288;

#ifdef _WIN32
// Once per process: a console control handler that removes the registered files and lets the
// event end the process as it would have; a file registered after that is removed at once, in
// case another handler keeps the process alive.
#else
// Once per process: a handler for the signals that end a process by default and come from outside
// it (SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGALRM, SIGUSR1, SIGUSR2, SIGXCPU, SIGVTALRM, SIGPROF)
// that removes the registered files and then ends the process by the same signal, installed only
// where the signal would end the process anyway (one that is ignored or handled by the program
// stays as it is); and SIGXFSZ ignored where it would end the process, so that writing past the
// file-size limit fails with EFBIG and becomes a message.
#endif
void InstallTemporaryFileCleanup();

// One file that the handler removes, until the registration ends.
class TemporaryFileRegistration {
 public:
  TemporaryFileRegistration() = default;
#ifdef _WIN32
  // The file must be open shared for deletion, or the handler cannot remove it. With every place
  // taken nothing is registered, and the file is only not removed on a console event.
  [[nodiscard]] static TemporaryFileRegistration Register(const std::filesystem::path& file);
#else
  // `folder` is a descriptor of the folder that holds `name`, open while the registration lasts.
  // With every place taken (or a name longer than any temporary name) nothing is registered,
  // and the file is only not removed on a signal.
  [[nodiscard]] static TemporaryFileRegistration Register(int folder,
                                                          std::string_view name) noexcept;
#endif

  TemporaryFileRegistration(TemporaryFileRegistration&& other) noexcept
      : place_(std::exchange(other.place_, -1)) {}
  TemporaryFileRegistration& operator=(TemporaryFileRegistration&& other) noexcept {
    if (this != &other) {
      End();
      place_ = std::exchange(other.place_, -1);
    }
    return *this;
  }
  TemporaryFileRegistration(const TemporaryFileRegistration&) = delete;
  TemporaryFileRegistration& operator=(const TemporaryFileRegistration&) = delete;
  ~TemporaryFileRegistration() { End(); }

  // For a file that is gone or renamed: the handler must not remove a name that is no longer ours.
  void End() noexcept;

 private:
  explicit TemporaryFileRegistration(int place) : place_(place) {}

  int place_ = -1;
};

// Those signals (on Windows, the console handler) held back in this thread while it lives, so that
// a file and its registration appear and go together.
class EndingSignalsHeldBack {
 public:
  EndingSignalsHeldBack() noexcept;
  EndingSignalsHeldBack(const EndingSignalsHeldBack&) = delete;
  EndingSignalsHeldBack& operator=(const EndingSignalsHeldBack&) = delete;
  ~EndingSignalsHeldBack();

 private:
#ifdef _WIN32
  std::unique_lock<std::recursive_mutex> lock_;
#else
  sigset_t previous_{};
#endif
};

}  // namespace platform
