// Ctrl-C on Windows: the command line's own console control handler, which ends it as SIGINT ends
// a POSIX process.
#include "platform/command_line_interrupt.h"

#ifdef _WIN32

#include <windows.h>

#include <mutex>

#include "platform/exit_status.h"
#include "platform/internal/console_control_handler.h"
#include "platform/temporary_file_cleanup.h"

namespace platform {

namespace {

BOOL WINAPI EndWithInterruptStatus(DWORD event) {
  const std::optional<int> status = ExitStatusOnConsoleEvent(event);
  if (!status) {
    return FALSE;
  }
  // Installed after the temporary files' own handler, this one runs before it (the last
  // installed runs first), and ends the process before that one could: it removes them itself.
  internal::RemoveTemporaryFilesOnConsoleEvent(event);
  // At once, as the default action of SIGINT ends a process: ExitProcess would run destructors
  // and the C runtime's end while the other threads stop wherever they are.
  TerminateProcess(GetCurrentProcess(), static_cast<UINT>(*status));
  return TRUE;
}

}  // namespace

std::optional<int> ExitStatusOnConsoleEvent(unsigned long event) {
  switch (event) {
    case CTRL_C_EVENT:
    case CTRL_BREAK_EVENT:
      return kExitInterrupted;
    default:
      return std::nullopt;
  }
}

void EndCommandLineOnInterrupt() {
  static std::once_flag installed;
  std::call_once(installed, [] {
    InstallTemporaryFileCleanup();
    SetConsoleCtrlHandler(EndWithInterruptStatus, TRUE);
  });
}

}  // namespace platform

#else

namespace platform {

void EndCommandLineOnInterrupt() {}

}  // namespace platform

#endif  // _WIN32
