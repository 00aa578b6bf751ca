// The closing lines ("}") of a script, found by one forward walk so that frames never rescan it.
#include "script_compiler/internal/closing_lines.h"

namespace script_compiler {

ClosingLines::ClosingLines(std::string_view script) : lines_(script) {}

std::optional<std::size_t> ClosingLines::After(std::size_t line_number) {
  // Frames that share one closing line find it without walking further.
  if (found_ > line_number) {
    return found_;
  }
  std::string_view line;
  while (lines_.Next(line)) {
    ++lines_walked_;
    if (lines_walked_ > line_number && IsClosingLine(line)) {
      found_ = lines_walked_;
      return found_;
    }
  }
  return std::nullopt;
}

}  // namespace script_compiler
