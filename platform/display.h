// Whether a program's window can open, found out before the toolkit starts: a toolkit that
// finds no display aborts the process instead of returning.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// True on Windows and macOS, which always have their desktop. Elsewhere true when the user
// chose a toolkit platform (QT_QPA_PLATFORM: offscreen, vnc, ... may need no display, and the
// toolkit decides), else only when DISPLAY or WAYLAND_DISPLAY names a display for the default
// platforms, X11 and Wayland. A variable set to the empty string counts as unset.
[[nodiscard]] bool HasDisplay();

// Why `program` with no arguments cannot run here, and what works instead.
[[nodiscard]] std::string NoDisplayReason(std::string_view program);

}  // namespace platform
