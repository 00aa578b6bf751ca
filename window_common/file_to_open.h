// Which file, if any, a program's arguments ask its window to open.
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string_view>

namespace window_common {

// The file named by `arguments` (argv without argv[0], as UTF-8) when they are one argument that
// is neither an option nor one of `command_names` and names an existing file, so that a file
// double-clicked or dragged onto the program opens in its window. Nothing otherwise, and the
// arguments are the command line's: a command wins over a file of the same name.
[[nodiscard]] std::optional<std::filesystem::path> FileToOpen(
    std::span<const std::string_view> arguments, std::span<const std::string_view> command_names);

}  // namespace window_common
