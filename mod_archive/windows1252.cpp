// Windows-1252 <-> UTF-8 (strict UTF-8, so no two texts map to one name) and its letter case.
#include "mod_archive/internal/windows1252.h"

#include <array>
#include <cstddef>
#include <optional>

#include "platform/utf8.h"

namespace mod_archive {

namespace {

// The code page is Latin-1 except for bytes 80 to 9F.
constexpr std::array<char32_t, 32> kCodePointsFrom80 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  //
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  //
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  //
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Every byte gets a code point. 81, 8D, 8F, 90 and 9D stand in the table as the control characters
// of the same number, so this direction cannot fail and ByteOf can undo it. Byte 80 is index 0 and
// gives U+20AC.
char32_t CodePointOf(unsigned char byte) {
  if (byte >= 0x80 && byte <= 0x9F) {
    return kCodePointsFrom80[byte - 0x80];
  }
  return byte;
}

std::optional<char> ByteOf(char32_t code_point) {
  // Code points 80 to 9F must not pass here, since their bytes mean other characters. U+0081 is
  // still found in the table below, while U+0080 is not there and ends as nullopt.
  if (code_point < 0x80 || (code_point >= 0xA0 && code_point <= 0xFF)) {
    return static_cast<char>(code_point);
  }
  for (std::size_t index = 0; index < kCodePointsFrom80.size(); ++index) {
    if (kCodePointsFrom80[index] == code_point) {
      return static_cast<char>(0x80 + index);
    }
  }
  return std::nullopt;
}

}  // namespace

std::expected<std::string, Windows1252Error> Windows1252FromUtf8(std::string_view utf8) {
  std::string result;
  // Each UTF-8 sequence becomes one byte, so the input's size is an upper bound.
  result.reserve(utf8.size());
  while (!utf8.empty()) {
    const std::optional<platform::DecodedUtf8> decoded = platform::DecodeUtf8(utf8);
    if (!decoded) {
      return std::unexpected(Windows1252Error::kInvalidUtf8);
    }
    const std::optional<char> byte = ByteOf(decoded->code_point);
    if (!byte) {
      return std::unexpected(Windows1252Error::kNotInWindows1252);
    }
    result += *byte;
    utf8.remove_prefix(decoded->length);
  }
  return result;
}

std::string Utf8FromWindows1252(std::string_view windows1252) {
  std::string result;
  // Only an estimate: a byte such as 80 takes three bytes in UTF-8, and the string then grows.
  result.reserve(windows1252.size() * 2);
  for (const char byte : windows1252) {
    platform::AppendUtf8(CodePointOf(static_cast<unsigned char>(byte)), result);
  }
  return result;
}

// Each byte is replaced by one byte, so length and positions stay the same: C9 becomes E9, 8A
// becomes 9A.
std::string LowerCaseWindows1252(std::string_view windows1252) {
  std::string lower(windows1252);
  for (char& byte : lower) {
    const auto value = static_cast<unsigned char>(byte);
    const bool ascii_upper = value >= 'A' && value <= 'Z';
    const bool latin1_upper = value >= 0xC0 && value <= 0xDE && value != 0xD7;  // D7 is ×
    if (ascii_upper || latin1_upper) {
      byte = static_cast<char>(value + 0x20);
    } else if (value == 0x8A || value == 0x8C || value == 0x8E) {  // Š Œ Ž
      byte = static_cast<char>(value + 0x10);
    } else if (value == 0x9F) {  // Ÿ, whose partner ÿ is Latin-1's FF
      byte = '\xFF';
    }
  }
  return lower;
}

}  // namespace mod_archive
