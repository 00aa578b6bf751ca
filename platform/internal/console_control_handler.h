// The console control handler of temporary_file_cleanup.h, for the tests to call as the system
// would: Wine delivers no console events to a program without a console of its own.
#pragma once

#ifdef _WIN32

#include <windows.h>

namespace platform::internal {

// Removes the registered temporary files; FALSE, so that the next handler (in the end the
// system's own, which ends the process) takes the event.
BOOL WINAPI RemoveTemporaryFilesOnConsoleEvent(DWORD event);

}  // namespace platform::internal

#endif
