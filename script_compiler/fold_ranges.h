// The ranges of lines that an editor can fold: each section, from its label to the next, and each
// frame, from its "frame" line to the line that closes it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace script_compiler {

enum class FoldKind : std::uint8_t { kSection, kFrame };

// Lines `first_line` to `last_line`, 1-based as the compiler counts them; folded, the first stays
// in sight and the others hide.
struct FoldRange {
  FoldKind kind;
  std::size_t first_line;
  std::size_t last_line;  // after first_line

  friend bool operator==(const FoldRange&, const FoldRange&) = default;
};

// A section ends before the next label line, without the empty lines that close it off; a frame
// at the first closing line after it, as the compiler finds it, so frames inside frames end with
// them and a frame may run on past a label. A frame that the compile refuses (other than two
// parameters, or no closing line) folds nothing, and neither does a section of only its label.
// Ordered by first line. Linear in the script's length, as the compile is.
[[nodiscard]] std::vector<FoldRange> FoldRanges(std::string_view script);

}  // namespace script_compiler
