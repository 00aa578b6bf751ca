// The two posewright commands, each reading one input and writing one output.
#pragma once

#include <expected>
#include <optional>
#include <string>

#include "compiler_cli/internal/command_error.h"

namespace compiler_cli {

// SCRIPT "-" reads standard input; OUT defaults to C:\char.chr on this system, "-" is standard
// output. A refused script writes nothing.
[[nodiscard]] std::expected<void, CommandError> RunCompile(const std::string& script,
                                                           const std::optional<std::string>& out);

// CHR "-" reads standard input; OUT defaults to standard output.
[[nodiscard]] std::expected<void, CommandError> RunDecompile(const std::string& character_file,
                                                             const std::optional<std::string>& out);

}  // namespace compiler_cli
