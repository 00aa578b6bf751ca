// Reading a script parameter as a whole number of the character file's value range.
#include "script_compiler/internal/parameter_number.h"

#include <algorithm>

#include "script_compiler/file_buffer.h"

namespace script_compiler {

namespace {

bool IsDigit(char character) { return character >= '0' && character <= '9'; }

bool AllDigits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), IsDigit);
}

struct DecimalText {
  bool negative = false;
  std::string_view whole;     // one or more digits
  std::string_view fraction;  // none, or the digits after the point
};

std::expected<DecimalText, NumberError> SplitDecimal(std::string_view text) {
  DecimalText decimal;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    decimal.negative = text.front() == '-';
    text.remove_prefix(1);
  }
  const std::size_t point = text.find('.');
  decimal.whole = text.substr(0, point);
  if (!AllDigits(decimal.whole)) {
    return std::unexpected(NumberError::kNotANumber);
  }
  if (point != std::string_view::npos) {
    decimal.fraction = text.substr(point + 1);
    if (!AllDigits(decimal.fraction)) {
      return std::unexpected(NumberError::kNotANumber);
    }
  }
  return decimal;
}

// Whether rounding the fraction away adds one to the whole part `whole_value`.
bool RoundsUp(std::string_view fraction, int whole_value) {
  if (fraction.empty() || fraction.front() < '5') {
    return false;
  }
  if (fraction.front() > '5') {
    return true;
  }
  const bool above_half =
      std::any_of(fraction.begin() + 1, fraction.end(), [](char digit) { return digit != '0'; });
  if (above_half) {
    return true;
  }
  return whole_value % 2 == 1;  // an exact half goes to the even neighbour
}

}  // namespace

std::expected<std::int16_t, NumberError> ParseParameter(std::string_view text) {
  const std::expected<DecimalText, NumberError> decimal = SplitDecimal(text);
  if (!decimal) {
    return std::unexpected(decimal.error());
  }

  std::string_view significant = decimal->whole;
  significant.remove_prefix(std::min(significant.find_first_not_of('0'), significant.size()));
  // Six or more significant digits are at least 100000, far past the range, however rounded.
  if (significant.size() > 5) {
    return std::unexpected(NumberError::kOutOfRange);
  }

  int magnitude = 0;
  for (char digit : significant) {
    magnitude = magnitude * 10 + (digit - '0');
  }
  if (RoundsUp(decimal->fraction, magnitude)) {
    ++magnitude;
  }

  // "-0.5" rounds to zero, which is in range; any other negative value is not.
  if (decimal->negative && magnitude != 0) {
    return std::unexpected(NumberError::kOutOfRange);
  }
  if (magnitude > kMaxValue) {
    return std::unexpected(NumberError::kOutOfRange);
  }
  return static_cast<std::int16_t>(magnitude);
}

}  // namespace script_compiler
