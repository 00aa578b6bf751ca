// The closing lines ("}") of a script, found in one pass so that frames never rescan the script.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace script_compiler {

class ClosingLines {
 public:
  explicit ClosingLines(std::string_view script);

  // The number of the first closing line after line `line_number`. Asked for increasing line
  // numbers, as a compile meets its frames, the whole walk is linear in the script's lines.
  [[nodiscard]] std::optional<std::size_t> After(std::size_t line_number);

 private:
  std::vector<std::size_t> line_numbers_;  // ascending, 1-based
  std::size_t next_ = 0;                   // first entry that may still lie after a later frame
};

}  // namespace script_compiler
