// How a command line ends when the user interrupts it, the same on both systems: its temporary
// files removed and a failure status (exit_status.h), never the status of a success.
#pragma once

#include <optional>

namespace platform {

// Once per process, at a command line's start, before its first write. On POSIX SIGINT ends the
// process by the signal itself once the temporary files are removed (temporary_file_cleanup.h),
// and a shell reports kExitInterrupted: that stays. On Windows Ctrl-C and Ctrl-Break end it with
// kExitInterrupted once the temporary files are removed, where the system's own handler would end
// it with a status that a script may take for success (0 under Wine).
void EndCommandLineOnInterrupt();

#ifdef _WIN32
// The status a console control event (CTRL_C_EVENT, ...) ends a command line with; none for an
// event after which the system ends the process itself (a closed console, logoff, shutdown).
[[nodiscard]] std::optional<int> ExitStatusOnConsoleEvent(unsigned long event);
#endif

}  // namespace platform
