// Byte strings for the tests, written and shown as hexadecimal pairs.
#pragma once

#include <cstdint>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "script_compiler/file_buffer.h"

namespace script_compiler {

// "01 06" or "0106": pairs of hexadecimal digits, blanks ignored.
inline std::vector<std::uint8_t> Hex(std::string_view text) {
  std::vector<std::uint8_t> bytes;
  std::string digits;
  for (char character : text) {
    if (character != ' ') {
      digits += character;
    }
  }
  // Comparing index + 1 keeps an empty string from underflowing and drops a last digit without a
  // partner: "010" gives only 01.
  for (std::size_t index = 0; index + 1 < digits.size(); index += 2) {
    bytes.push_back(static_cast<std::uint8_t>(std::stoi(digits.substr(index, 2), nullptr, 16)));
  }
  return bytes;
}

inline std::vector<std::uint8_t> Repeat(std::uint8_t byte, std::size_t count) {
  // Parentheses pick the count-and-value constructor; braces would ask for a list of two elements.
  return std::vector<std::uint8_t>(count, byte);
}

// Taking `left` by value lets a chain of + pass its growing vector along. Both operands are
// standard types, so argument-dependent lookup does not find this operator: callers must be inside
// the namespace or name it.
inline std::vector<std::uint8_t> operator+(std::vector<std::uint8_t> left,
                                           const std::vector<std::uint8_t>& right) {
  left.reserve(left.size() + right.size());  // spares GCC 12 a false -Warray-bounds at -O2
  left.insert(left.end(), right.begin(), right.end());
  return left;
}

// A copy, so the result still holds the old bytes after the buffer is reset or compiled into
// again.
inline std::vector<std::uint8_t> ContentOf(const FileBuffer& buffer) {
  const std::span<const std::uint8_t> content = buffer.Content();
  return std::vector<std::uint8_t>(content.begin(), content.end());
}

// Two upper-case digits per byte with one blank between bytes, as Hex reads them: {1, 255} gives
// "01 FF", and no bytes give "".
inline std::string HexOf(const std::vector<std::uint8_t>& bytes) {
  std::ostringstream text;
  for (std::size_t index = 0; index < bytes.size(); ++index) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    if (index > 0) {
      text << ' ';
    }
    text << kDigits[bytes[index] >> 4] << kDigits[bytes[index] & 0xF];
  }
  return text.str();
}

}  // namespace script_compiler
