// The 255-run encoding of a character file value, written and read side by side.
#pragma once

#include <cstddef>
#include <cstdint>
#include <expected>
#include <span>
#include <vector>

namespace script_compiler {

// Bytes taken by the encoding of `value` (0 to 32767): floor(value / 255) + 1.
[[nodiscard]] constexpr int EncodedLength(int value) { return value / 255 + 1; }

// Appends floor(value / 255) bytes 255, then value mod 255. `value` is 0 to 32767.
void AppendEncodedValue(int value, std::vector<std::uint8_t>& bytes);

enum class ValueReadError : std::uint8_t {
  kTruncated,  // the bytes end before a byte below 255
  kTooLarge,   // the sum passes 32767
};

// Reads the value that starts at `offset`, advancing it past the value's last byte.
[[nodiscard]] std::expected<int, ValueReadError> ReadEncodedValue(
    std::span<const std::uint8_t> bytes, std::size_t& offset);

}  // namespace script_compiler
