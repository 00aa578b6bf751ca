// Lets go of a console that no other process shares.
#include "platform/windows_console.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace platform {

void LetGoOfOwnConsole() {
#ifdef _WIN32
  // Room for two: a second process (the shell) is all it takes to keep the console.
  DWORD processes[2] = {};
  if (GetConsoleProcessList(processes, 2) == 1) {
    FreeConsole();
  }
#endif
}

}  // namespace platform
