// Reading a command's input whole, from a file or from standard input.
#pragma once

#include <cstddef>
#include <expected>
#include <limits>
#include <string>
#include <string_view>

#include "compiler_cli/internal/command_error.h"

namespace compiler_cli {

// "-" names standard input.
inline constexpr std::string_view kStandardStream = "-";

// The bytes of the file named by the UTF-8 argument `name`, read in binary. Reading stops after
// `limit` bytes, so that a caller who refuses larger input never holds a huge file.
[[nodiscard]] std::expected<std::string, CommandError> ReadInput(
    std::string_view name, std::size_t limit = std::numeric_limits<std::size_t>::max());

// How messages name the input `name`.
[[nodiscard]] std::string InputDisplayName(std::string_view name);

}  // namespace compiler_cli
