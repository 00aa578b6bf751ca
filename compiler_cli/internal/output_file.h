// Writing a command's output whole or not at all, to a file or to standard output.
#pragma once

#include <expected>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

#include "compiler_cli/internal/command_error.h"

namespace compiler_cli {

using WriteContent = std::function<void(std::ostream&)>;

// Through platform's whole-file writer: on any failure an existing file at `path` keeps its
// content. A link is followed to its file; a device or a pipe is written directly.
// `display_name` is how messages name the file.
[[nodiscard]] std::expected<void, CommandError> WriteFileWhole(const std::filesystem::path& path,
                                                               const std::string& display_name,
                                                               const WriteContent& write);

[[nodiscard]] std::expected<void, CommandError> WriteStandardOutput(const WriteContent& write);

}  // namespace compiler_cli
