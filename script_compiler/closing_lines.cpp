// The closing lines ("}") of a script, found in one pass so that frames never rescan the script.
#include "script_compiler/internal/closing_lines.h"

#include "script_compiler/internal/script_lines.h"

namespace script_compiler {

ClosingLines::ClosingLines(std::string_view script) {
  ScriptLines lines(script);
  std::string_view line;
  for (std::size_t line_number = 1; lines.Next(line); ++line_number) {
    if (IsClosingLine(line)) {
      line_numbers_.push_back(line_number);
    }
  }
}

std::optional<std::size_t> ClosingLines::After(std::size_t line_number) {
  while (next_ < line_numbers_.size() && line_numbers_[next_] <= line_number) {
    ++next_;
  }
  if (next_ == line_numbers_.size()) {
    return std::nullopt;
  }
  return line_numbers_[next_];
}

}  // namespace script_compiler
