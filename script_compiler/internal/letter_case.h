// Letter case of script text: ASCII folding for keywords, Unicode lower case for label names.
#pragma once

#include <string>
#include <string_view>

namespace script_compiler {

[[nodiscard]] constexpr char ToLowerAscii(char character) {
  return character >= 'A' && character <= 'Z' ? static_cast<char>(character - 'A' + 'a')
                                              : character;
}

// Whether `text`, with its ASCII letters in lower case, is `lower`.
[[nodiscard]] constexpr bool EqualIgnoringAsciiCase(std::string_view text, std::string_view lower) {
  if (text.size() != lower.size()) {
    return false;
  }
  for (std::size_t index = 0; index < text.size(); ++index) {
    if (ToLowerAscii(text[index]) != lower[index]) {
      return false;
    }
  }
  return true;
}

// Appends UTF-8 `text` with each letter replaced by its simple lower-case mapping (Unicode's
// one-to-one mapping, so "İ" gives "i"), for ASCII, Latin-1 Supplement, Latin Extended-A, Greek
// and Coptic, and Cyrillic. Every other character, and every byte that is not well-formed
// UTF-8, is appended as it stands. The result is never longer than `text`.
void AppendLowerCase(std::string_view text, std::string& out);

[[nodiscard]] std::string LowerCase(std::string_view text);

}  // namespace script_compiler
