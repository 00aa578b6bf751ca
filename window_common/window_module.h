// A program's window in a library of its own, which the program loads only when the window is to
// open (Linux): a command-line run then maps none of the toolkit's libraries and starts as fast
// as a program built without the window.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

// What a window's library defines, found by this name: the program's OpenWindow
// (window_or_command_line.h).
extern "C" [[gnu::visibility("default")]] int PlumoraOpenWindow(
    int argc, char** argv, const std::optional<std::filesystem::path>& file);

namespace window_common {

// Loads the window's library `module` (a file name) from the programs' library folder, found from
// the executable's own place, as installed and in the build tree, and opens its window. A library
// that is missing or cannot be loaded (a library of the toolkit missing) is said in one line that
// names the program, the library and the system's reason; the result is then the refused status.
[[nodiscard]] int OpenWindowInModule(std::string_view program, std::string_view module, int argc,
                                     char** argv, const std::optional<std::filesystem::path>& file);

}  // namespace window_common
