// Reading a script parameter as a whole number of the character file's value range.
#include "script_compiler/internal/parameter_number.h"

#include "script_compiler/file_buffer.h"

namespace script_compiler {

namespace {

bool IsDigit(char character) { return character >= '0' && character <= '9'; }

// Six or more significant digits are at least 100000, far past the range, however rounded.
constexpr int kMostSignificantDigits = 5;

// Takes a decimal one character at a time and keeps only what the rounded value depends on:
// the whole part while it can still be in range, the first fraction digit, and whether any
// digit after that is not zero.
class DecimalReader {
 public:
  // False once the text can no longer be a number.
  bool Take(char character) {
    switch (part_) {
      case Part::kStart:
        if (character == '+' || character == '-') {
          negative_ = character == '-';
          part_ = Part::kSign;
          return true;
        }
        return TakeWholeDigit(character);
      case Part::kSign:
        return TakeWholeDigit(character);
      case Part::kWhole:
        if (character == '.') {
          part_ = Part::kPoint;
          return true;
        }
        return TakeWholeDigit(character);
      case Part::kPoint:
      case Part::kFraction:
        return TakeFractionDigit(character);
    }
    return false;
  }

  std::expected<std::int16_t, NumberError> Value() const {
    if (part_ != Part::kWhole && part_ != Part::kFraction) {
      return std::unexpected(NumberError::kNotANumber);
    }
    if (significant_digits_ > kMostSignificantDigits) {
      return std::unexpected(NumberError::kOutOfRange);
    }
    const int magnitude = whole_ + (RoundsUp() ? 1 : 0);
    // "-0.5" rounds to zero, which is in range; any other negative value is not.
    if ((negative_ && magnitude != 0) || magnitude > kMaxValue) {
      return std::unexpected(NumberError::kOutOfRange);
    }
    return static_cast<std::int16_t>(magnitude);
  }

 private:
  enum class Part : std::uint8_t {
    kStart,     // nothing yet
    kSign,      // a sign, no digit yet
    kWhole,     // one or more digits of the whole part
    kPoint,     // the point, no fraction digit yet
    kFraction,  // one or more fraction digits
  };

  bool TakeWholeDigit(char character) {
    if (!IsDigit(character)) {
      return false;
    }
    part_ = Part::kWhole;
    if (whole_ == 0 && character == '0') {
      return true;  // a leading zero
    }
    ++significant_digits_;
    if (significant_digits_ <= kMostSignificantDigits) {
      whole_ = whole_ * 10 + (character - '0');
    }
    return true;
  }

  bool TakeFractionDigit(char character) {
    if (!IsDigit(character)) {
      return false;
    }
    if (part_ == Part::kPoint) {
      first_fraction_digit_ = character;
      part_ = Part::kFraction;
    } else if (character != '0') {
      nonzero_after_first_ = true;
    }
    return true;
  }

  bool RoundsUp() const {
    if (first_fraction_digit_ != '5') {
      return first_fraction_digit_ > '5';
    }
    return nonzero_after_first_ || whole_ % 2 == 1;  // an exact half goes to the even neighbour
  }

  Part part_ = Part::kStart;
  bool negative_ = false;
  int whole_ = 0;  // the whole part, while it has at most kMostSignificantDigits digits
  int significant_digits_ = 0;
  char first_fraction_digit_ = '0';
  bool nonzero_after_first_ = false;
};

}  // namespace

std::expected<std::int16_t, NumberError> ParseParameter(std::string_view text,
                                                        CommaRemoval comma_removal) {
  DecimalReader reader;
  for (char character : text) {
    if (character == ',' && comma_removal == CommaRemoval::kYes) {
      continue;
    }
    if (!reader.Take(character)) {
      return std::unexpected(NumberError::kNotANumber);
    }
  }
  return reader.Value();
}

}  // namespace script_compiler
