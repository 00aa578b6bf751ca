// The signal handler only writes the signal's number to a pipe, the one thing it may do safely;
// the window's thread reads it there and quits. On Windows the console handler runs on a thread
// of its own and posts the quit.
#include "window_common/quit_on_signal.h"

#include <QCoreApplication>

#include "platform/exit_status.h"
#include "platform/temporary_file_cleanup.h"

#ifdef _WIN32
#include <windows.h>

#include <mutex>
#else
#include <fcntl.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#endif

namespace window_common {

namespace {

void QuitWith(int status) {
  // Every event loop, a dialog's too: none may keep the windows from going.
  QCoreApplication::exit(status);
}

#ifdef _WIN32

// The system waits this long for a console that closes before it ends the process anyway.
constexpr DWORD kCloseWait = 4000;

struct Quitting {
  std::mutex lock;
  bool listening = false;
  HANDLE windows_gone = nullptr;
};

Quitting& TheQuitting() {
  // Never destroyed: the handler may run while the process is ending.
  static Quitting* quitting = new Quitting;
  return *quitting;
}

BOOL WINAPI QuitOnConsoleEvent(DWORD event) {
  Quitting& quitting = TheQuitting();
  {
    const std::lock_guard lock(quitting.lock);
    if (!quitting.listening || QCoreApplication::instance() == nullptr) {
      return FALSE;
    }
    switch (event) {
      case CTRL_C_EVENT:
      case CTRL_BREAK_EVENT:
      case CTRL_CLOSE_EVENT:
        break;
      default:
        return FALSE;
    }
    // Once: the next event takes the system's way.
    quitting.listening = false;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [] { QuitWith(platform::kExitInterrupted); },
        Qt::QueuedConnection);
  }
  if (event != CTRL_CLOSE_EVENT) {
    return TRUE;
  }
  // The process ends when this returns: it waits for the windows to go first.
  WaitForSingleObject(quitting.windows_gone, kCloseWait);
  return FALSE;
}

#else

constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT};

int g_pipe[2] = {-1, -1};

void WriteSignal(int signal_number) {
  const int saved_errno = errno;
  const auto byte = static_cast<unsigned char>(signal_number);
  // A full pipe holds a quit already.
  [[maybe_unused]] const ssize_t written = write(g_pipe[1], &byte, 1);
  errno = saved_errno;
}

void SetAction(int signal_number, void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(signal_number, &action, nullptr);
}

// Where the signal was ignored (nohup, a shell's background job) or handled, it stays so.
bool EndsTheProcess(int signal_number) {
  struct sigaction current {};
  return sigaction(signal_number, nullptr, &current) == 0 && (current.sa_flags & SA_SIGINFO) == 0 &&
         current.sa_handler == SIG_DFL;
}

// Back to the system's way, for the signals that are ours.
void GiveBackSignals() {
  for (const int signal_number : kSignals) {
    struct sigaction current {};
    if (sigaction(signal_number, nullptr, &current) == 0 && (current.sa_flags & SA_SIGINFO) == 0 &&
        current.sa_handler == WriteSignal) {
      SetAction(signal_number, SIG_DFL);
    }
  }
}

#endif

}  // namespace

#ifdef _WIN32

QuitOnSignal::QuitOnSignal(QObject* parent) : QObject(parent) {
  // Installed first, the temporary files' handler runs after this one, which keeps the process.
  platform::InstallTemporaryFileCleanup();
  Quitting& quitting = TheQuitting();
  {
    const std::lock_guard lock(quitting.lock);
    if (quitting.windows_gone == nullptr) {
      quitting.windows_gone = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    }
    ResetEvent(quitting.windows_gone);
    quitting.listening = true;
  }
  SetConsoleCtrlHandler(QuitOnConsoleEvent, TRUE);
}

QuitOnSignal::~QuitOnSignal() {
  SetConsoleCtrlHandler(QuitOnConsoleEvent, FALSE);
  Quitting& quitting = TheQuitting();
  const std::lock_guard lock(quitting.lock);
  quitting.listening = false;
  SetEvent(quitting.windows_gone);
}

#else

QuitOnSignal::QuitOnSignal(QObject* parent) : QObject(parent) {
  if (pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0) {
    // Without the pipe the signals keep the system's way.
    g_pipe[0] = g_pipe[1] = -1;
    return;
  }
  auto* notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, this);
  connect(notifier, &QSocketNotifier::activated, this, [notifier] {
    unsigned char signal_number = 0;
    if (read(g_pipe[0], &signal_number, 1) != 1) {
      return;
    }
    notifier->setEnabled(false);
    GiveBackSignals();
    QuitWith(128 + signal_number);
  });
  for (const int signal_number : kSignals) {
    if (EndsTheProcess(signal_number)) {
      SetAction(signal_number, WriteSignal);
    }
  }
}

QuitOnSignal::~QuitOnSignal() {
  if (g_pipe[0] < 0) {
    return;
  }
  GiveBackSignals();
  close(g_pipe[0]);
  close(g_pipe[1]);
  g_pipe[0] = g_pipe[1] = -1;
}

#endif

}  // namespace window_common
