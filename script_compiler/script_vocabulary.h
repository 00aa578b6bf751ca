// The words of the script language for an editor's completion and hints, read from the compiler's
// own tables so that an editor never offers a word, or a count, that the compiler does not know.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace script_compiler {

enum class CommandShape : std::uint8_t {
  kNumbers,  // the keyword and its numbers
  kFrame,    // the keyword, a number and "{", a block that a line holding only "}" closes
};

struct CommandWord {
  std::string_view keyword;  // in lower case, as the compiler's table holds it
  CommandShape shape;
  std::size_t number_count;  // numbers the line takes; a frame's "{" is not one
  bool commas_ignored;       // setrect, move and rotate remove commas before reading a number

  friend bool operator==(const CommandWord&, const CommandWord&) = default;
};

// Every command, in the order of its record code.
[[nodiscard]] std::span<const CommandWord> CommandWords();

// The command whose keyword `token` is, in any ASCII letter case, as the compiler looks it up;
// nullptr for any other token.
[[nodiscard]] const CommandWord* FindCommandWord(std::string_view token);

// The six label names in lower case, in the order of their codes.
[[nodiscard]] std::span<const std::string_view> LabelNames();

// The values a number may take once rounded.
inline constexpr int kSmallestNumber = 0;
inline constexpr int kLargestNumber = 32767;

}  // namespace script_compiler
