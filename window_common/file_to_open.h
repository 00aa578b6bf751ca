// What a program's arguments ask of it: its window (with a file to open), its command line, or
// nothing, because the lone file they name is missing or a folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace window_common {

struct Launch {
  enum class Kind : std::uint8_t { kWindow, kCommandLine, kNoSuchFile, kFolder };
  Kind kind;
  // kWindow: the file to open, if any; kNoSuchFile, kFolder: the argument that names it.
  std::optional<std::filesystem::path> file;
};

// The arguments (argv without argv[0], as UTF-8) less the toolkit's own options, which the
// windowed program takes as every Qt program does (`-style Fusion`, `-platform offscreen`, ...).
[[nodiscard]] std::vector<std::string_view> WithoutToolkitOptions(
    std::span<const std::string_view> arguments);

// The window when, the toolkit's options aside, there are no arguments, or one that is neither an
// option nor one of `command_names` and names an existing file, so that a file double-clicked or
// dragged onto the program opens in its window; such a lone argument naming nothing or a folder
// is said as such. Anything else is the command line's: a command wins over a file of its name.
[[nodiscard]] Launch LaunchOf(std::span<const std::string_view> arguments,
                              std::span<const std::string_view> command_names);

}  // namespace window_common
