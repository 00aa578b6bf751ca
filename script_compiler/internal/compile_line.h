// One script line compiled as CompileScript compiles each, so that the problem finder checks the
// lines after a first error by the very same rules.
#pragma once

#include <cstddef>
#include <expected>
#include <string_view>

#include "script_compiler/compile_script.h"
#include "script_compiler/file_buffer.h"
#include "script_compiler/internal/closing_lines.h"

namespace script_compiler {

// Appends the record of line `line_number` to `buffer`, or refuses the line. `closing_lines` is
// asked only by frame lines, so lines must come in increasing order.
[[nodiscard]] std::expected<void, CompileError> CompileLine(std::string_view line,
                                                            std::size_t line_number,
                                                            ClosingLines& closing_lines,
                                                            FileBuffer& buffer);

}  // namespace script_compiler
