// UTF-8 one code point at a time: the one decoder and encoder of both programs.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

struct DecodedUtf8 {
  char32_t code_point;
  std::size_t length;  // bytes of the sequence, 1 to 4
};

// The code point whose sequence starts `text`, or nothing when `text` is empty or no well-formed
// sequence starts it. Well-formed as Unicode defines it: an overlong form, a surrogate or a value
// past U+10FFFF would let two byte strings stand for one text, so none of them is a character.
[[nodiscard]] std::optional<DecodedUtf8> DecodeUtf8(std::string_view text);

// Appends the shortest form of `code_point`, a Unicode scalar value (not a surrogate, at most
// U+10FFFF).
void AppendUtf8(char32_t code_point, std::string& out);

}  // namespace platform
