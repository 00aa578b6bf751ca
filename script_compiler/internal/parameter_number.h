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

// Whether a parameter's commas are removed before it is read, as setrect, move and rotate do.
enum class CommaRemoval : std::uint8_t { kNo, kYes };

// The exact decimal value rounded to the nearest whole number, a tie to the even neighbour.
// Reads the digits one at a time, so no length of digit string can overflow or lose precision,
// and commas are skipped in place rather than removed from a copy.
[[nodiscard]] std::expected<std::int16_t, NumberError> ParseParameter(
    std::string_view text, CommaRemoval comma_removal = CommaRemoval::kNo);

}  // namespace script_compiler
