// Temporary files removed when a signal such as SIGINT, SIGTERM or SIGHUP ends the process, which
// would otherwise leave them behind (POSIX; Windows has no such signals).
#pragma once

#ifndef _WIN32

#include <signal.h>

#include <string_view>

namespace platform {

// Once per process: a handler for the signals that end a process by default and come from outside
// it (SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGALRM, SIGUSR1, SIGUSR2, SIGXCPU, SIGVTALRM, SIGPROF)
// that removes the registered files and then ends the process by the same signal, installed only
// where the signal would end the process anyway (one that is ignored or handled by the program
// stays as it is); and SIGXFSZ ignored where it would end the process, so that writing past the
// file-size limit fails with EFBIG and becomes a message.
void InstallTemporaryFileCleanup();

// One file that the handler removes, until the registration ends.
class TemporaryFileRegistration {
 public:
  TemporaryFileRegistration() = default;
  // `folder` is a descriptor of the folder that holds `name`, open while the registration lasts.
  // With every place taken (or a name longer than any temporary name) nothing is registered,
  // and the file is only not removed on a signal.
  [[nodiscard]] static TemporaryFileRegistration Register(int folder,
                                                          std::string_view name) noexcept;

  TemporaryFileRegistration(TemporaryFileRegistration&& other) noexcept;
  TemporaryFileRegistration& operator=(TemporaryFileRegistration&& other) noexcept;
  TemporaryFileRegistration(const TemporaryFileRegistration&) = delete;
  TemporaryFileRegistration& operator=(const TemporaryFileRegistration&) = delete;
  ~TemporaryFileRegistration() { End(); }

  // For a file that is gone or renamed: the handler must not remove a name that is no longer ours.
  void End() noexcept;

 private:
  explicit TemporaryFileRegistration(int place) : place_(place) {}

  int place_ = -1;
};

// Those signals held back in this thread while it lives, so that a file and its
// registration appear and go together.
class EndingSignalsHeldBack {
 public:
  EndingSignalsHeldBack() noexcept;
  EndingSignalsHeldBack(const EndingSignalsHeldBack&) = delete;
  EndingSignalsHeldBack& operator=(const EndingSignalsHeldBack&) = delete;
  ~EndingSignalsHeldBack();

 private:
  sigset_t previous_{};
};

}  // namespace platform

#endif  // _WIN32
