// The registry of temporary files and the signal handler that removes them: a fixed array of
// places, each claimed and released through one atomic state, so that the handler needs no lock
// and no allocation and never reads a name that is half written.
#include "platform/temporary_file_cleanup.h"

#ifndef _WIN32

#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstddef>
#include <mutex>
#include <utility>

namespace platform {

namespace {

constexpr std::size_t kPlaces = kMostRegisteredFiles;
constexpr std::size_t kLongestName = 63;

// The states of a place, in the order a registration passes through them.
constexpr int kFree = 0;
constexpr int kFilling = 1;   // being written by Register, not to be read
constexpr int kTaken = 2;     // a file the handler removes
constexpr int kRemoving = 3;  // claimed by the handler, never given out again

struct Place {
  std::atomic<int> state{kFree};
  int folder = -1;
  char name[kLongestName + 1] = {};
};

static_assert(std::atomic<int>::is_always_lock_free,
              "the signal handler may only use atomics that need no lock");

constinit Place g_places[kPlaces];

// Every signal that a user or the system may send and that ends a process by default without its
// help (SIGPIPE and SIGXFSZ come from the program's own writes, which report them as errors).
constexpr int kEndingSignals[] = {SIGINT,  SIGTERM, SIGHUP,  SIGQUIT,   SIGALRM,
                                  SIGUSR1, SIGUSR2, SIGXCPU, SIGVTALRM, SIGPROF};

void RemoveTemporaryFilesAndEnd(int signal_number) {
  const int saved_errno = errno;
  for (Place& place : g_places) {
    int expected = kTaken;
    if (place.state.compare_exchange_strong(expected, kRemoving, std::memory_order_acquire)) {
      unlinkat(place.folder, place.name, 0);
    }
  }
  struct sigaction default_action {};
  default_action.sa_handler = SIG_DFL;
  sigemptyset(&default_action.sa_mask);
  sigaction(signal_number, &default_action, nullptr);
  // Held back until the handler returns, then delivered with the default action: the process
  // ends by this signal, as it would have without the handler.
  raise(signal_number);
  errno = saved_errno;
}

bool EndsTheProcess(int signal_number) {
  struct sigaction current {};
  return sigaction(signal_number, nullptr, &current) == 0 && (current.sa_flags & SA_SIGINFO) == 0 &&
         current.sa_handler == SIG_DFL;
}

void SetHandler(int signal_number, void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  // One handler at a time, whichever of the signals comes.
  for (const int other : kEndingSignals) {
    sigaddset(&action.sa_mask, other);
  }
  action.sa_flags = SA_RESTART;
  sigaction(signal_number, &action, nullptr);
}

sigset_t EndingSignals() {
  sigset_t signals;
  sigemptyset(&signals);
  for (const int signal_number : kEndingSignals) {
    sigaddset(&signals, signal_number);
  }
  return signals;
}

}  // namespace

void InstallTemporaryFileCleanup() {
  static std::once_flag installed;
  std::call_once(installed, [] {
    for (const int signal_number : kEndingSignals) {
      if (EndsTheProcess(signal_number)) {
        SetHandler(signal_number, RemoveTemporaryFilesAndEnd);
      }
    }
    if (EndsTheProcess(SIGXFSZ)) {
      SetHandler(SIGXFSZ, SIG_IGN);
    }
  });
}

TemporaryFileRegistration TemporaryFileRegistration::Register(int folder,
                                                              std::string_view name) noexcept {
  if (name.size() > kLongestName) {
    return {};
  }
  for (std::size_t index = 0; index < kPlaces; ++index) {
    Place& place = g_places[index];
    int expected = kFree;
    if (!place.state.compare_exchange_strong(expected, kFilling, std::memory_order_acquire)) {
      continue;
    }
    place.folder = folder;
    name.copy(place.name, name.size());
    place.name[name.size()] = '\0';
    place.state.store(kTaken, std::memory_order_release);
    return TemporaryFileRegistration(static_cast<int>(index));
  }
  return {};
}

void TemporaryFileRegistration::End() noexcept {
  if (place_ < 0) {
    return;
  }
  // Fails only when the handler has claimed the place, and then the process is ending anyway.
  int expected = kTaken;
  g_places[std::exchange(place_, -1)].state.compare_exchange_strong(expected, kFree,
                                                                    std::memory_order_release);
}

EndingSignalsHeldBack::EndingSignalsHeldBack() noexcept {
  const sigset_t signals = EndingSignals();
  pthread_sigmask(SIG_BLOCK, &signals, &previous_);
}

EndingSignalsHeldBack::~EndingSignalsHeldBack() {
  pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
}

}  // namespace platform

#endif  // _WIN32
