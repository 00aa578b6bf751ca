// The exit statuses that both command lines end with.
#pragma once

namespace platform {

inline constexpr int kExitSuccess = 0;
// The input was refused, a file could not be read or written, or the program cannot run here.
inline constexpr int kExitRefused = 1;
// The arguments do not form a command.
inline constexpr int kExitUsageError = 2;
// Interrupted by the user (Ctrl-C): 128 + SIGINT, as a POSIX shell reports a command that SIGINT
// ended, so that a script sees the same failure on both systems.
inline constexpr int kExitInterrupted = 130;

}  // namespace platform
