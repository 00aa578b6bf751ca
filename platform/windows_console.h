// The console that Windows gives a console program started from Explorer, let go when the
// program opens its window instead.
#pragma once

namespace platform {

// The executables are console programs, so that their command lines behave as such in cmd.exe,
// in pipes and in scripts (output, redirection, exit status). Started from Explorer, such a
// program gets a console window of its own, which would stand empty beside the program's window.
//
// Closes the console when this process is its only user, so a console of a shell that started
// the program stays as it is. Does nothing on other systems.
void LetGoOfOwnConsole();

}  // namespace platform
