// The closing lines ("}") of a script, found by one forward walk so that frames never rescan it.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "script_compiler/internal/script_lines.h"

namespace script_compiler {

class ClosingLines {
 public:
  explicit ClosingLines(std::string_view script);

  // The number of the first closing line after line `line_number`. Asked for increasing line
  // numbers, as a compile meets its frames, it walks each line of the script at most once and
  // holds nothing but where it stands, whatever the script's length.
  [[nodiscard]] std::optional<std::size_t> After(std::size_t line_number);

 private:
  ScriptLines lines_;
  std::size_t lines_walked_ = 0;
  // The last closing line found; 0 before the first. (Not an optional: GCC 12 at -O2 takes its
  // value for uninitialised behind every check.)
  std::size_t found_ = 0;
};

}  // namespace script_compiler
