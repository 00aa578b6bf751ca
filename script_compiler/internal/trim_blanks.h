// The blanks and tabs around a script line, which a person does not see but the compiler does.
#pragma once

#include <string_view>

namespace script_compiler {

inline constexpr std::string_view kBlanks = " \t";

[[nodiscard]] constexpr std::string_view TrimLeadingBlanks(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kBlanks);
  return first == std::string_view::npos ? std::string_view() : text.substr(first);
}

[[nodiscard]] constexpr std::string_view TrimBlanks(std::string_view text) {
  text = TrimLeadingBlanks(text);
  const std::size_t last = text.find_last_not_of(kBlanks);
  return text.substr(0, last == std::string_view::npos ? 0 : last + 1);
}

}  // namespace script_compiler
