// Reading a script parameter as a whole number of the character file's value range.
#pragma once

#include <cstdint>
#include <expected>
#include <string_view>

namespace script_compiler {

enum class NumberError : std::uint8_t {
  kNotANumber,  // not [+-]digits[.digits]
  kOutOfRange,  // the rounded value lies outside 0 to 32767
};

// The exact decimal value rounded to the nearest whole number, a tie to the even neighbour.
// Works on the digits themselves, so no length of digit string can overflow or lose precision.
[[nodiscard]] std::expected<std::int16_t, NumberError> ParseParameter(std::string_view text);

}  // namespace script_compiler
