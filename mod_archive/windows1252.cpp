// Windows-1252 <-> UTF-8 (strict UTF-8, so no two texts map to one name) and its letter case.
#include "mod_archive/internal/windows1252.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace mod_archive {

namespace {

// The code page is Latin-1 except for bytes 80 to 9F.
constexpr std::array<char32_t, 32> kCodePointsFrom80 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  //
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  //
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  //
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char32_t CodePointOf(unsigned char byte) {
  if (byte >= 0x80 && byte <= 0x9F) {
    return kCodePointsFrom80[byte - 0x80];
  }
  return byte;
}

std::optional<char> ByteOf(char32_t code_point) {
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

void AppendUtf8(std::string& text, char32_t code_point) {
  if (code_point < 0x80) {
    text += static_cast<char>(code_point);
  } else if (code_point < 0x800) {
    text += static_cast<char>(0xC0 | (code_point >> 6));
    text += static_cast<char>(0x80 | (code_point & 0x3F));
  } else {
    // Every Windows-1252 character lies in the Basic Multilingual Plane.
    text += static_cast<char>(0xE0 | (code_point >> 12));
    text += static_cast<char>(0x80 | ((code_point >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (code_point & 0x3F));
  }
}

}  // namespace

std::optional<DecodedUtf8> DecodeUtf8(std::string_view text) {
  const auto lead = static_cast<std::uint8_t>(text[0]);
  std::size_t length = 0;
  char32_t code_point = 0;
  char32_t smallest = 0;
  if (lead < 0x80) {
    return DecodedUtf8{lead, 1};
  }
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    code_point = lead & 0x1F;
    smallest = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    code_point = lead & 0x0F;
    smallest = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    code_point = lead & 0x07;
    smallest = 0x10000;
  } else {
    return std::nullopt;
  }
  if (text.size() < length) {
    return std::nullopt;
  }
  for (std::size_t index = 1; index < length; ++index) {
    const auto next = static_cast<std::uint8_t>(text[index]);
    if ((next & 0xC0) != 0x80) {
      return std::nullopt;
    }
    code_point = (code_point << 6) | (next & 0x3F);
  }
  if (code_point < smallest || code_point > 0x10FFFF ||
      (code_point >= 0xD800 && code_point <= 0xDFFF)) {
    return std::nullopt;
  }
  return DecodedUtf8{code_point, length};
}

std::expected<std::string, Windows1252Error> Windows1252FromUtf8(std::string_view utf8) {
  std::string result;
  result.reserve(utf8.size());
  while (!utf8.empty()) {
    const std::optional<DecodedUtf8> decoded = DecodeUtf8(utf8);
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
  result.reserve(windows1252.size() * 2);
  for (const char byte : windows1252) {
    AppendUtf8(result, CodePointOf(static_cast<unsigned char>(byte)));
  }
  return result;
}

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
