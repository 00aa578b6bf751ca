// The errors of the Windows API as the portable error conditions that both systems' messages are
// made from.
#pragma once

#ifdef _WIN32

#include <system_error>

namespace platform {

// A code from GetLastError as the condition a POSIX system reports for the same failure, so that
// a message reads alike on both ("No space left on device", not "Invalid argument" or the
// system's own sentence); a code without a counterpart keeps the system's own text.
[[nodiscard]] std::error_code ErrorFromWindowsError(unsigned long code);

}  // namespace platform

#endif
