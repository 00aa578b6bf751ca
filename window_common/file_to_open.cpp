// The lone file argument that opens in the window.
#include "window_common/file_to_open.h"

#include <algorithm>
#include <system_error>

#include "platform/utf8_path.h"

namespace window_common {

std::optional<std::filesystem::path> FileToOpen(std::span<const std::string_view> arguments,
                                                std::span<const std::string_view> command_names) {
  if (arguments.size() != 1) {
    return std::nullopt;
  }
  const std::string_view argument = arguments.front();
  if (argument.empty() || argument.starts_with('-') ||
      std::ranges::find(command_names, argument) != command_names.end()) {
    return std::nullopt;
  }
  std::filesystem::path file = platform::PathFromUtf8(argument);
  std::error_code error;
  // A folder or a missing name stays the command line's, whose usage message says what it takes.
  if (!std::filesystem::exists(file, error) || std::filesystem::is_directory(file, error)) {
    return std::nullopt;
  }
  return file;
}

}  // namespace window_common
