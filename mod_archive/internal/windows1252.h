// Entry names of a mod archive: Windows-1252 bytes, converted from and to UTF-8.
#pragma once

#include <cstdint>
#include <expected>
#include <string>
#include <string_view>

namespace mod_archive {

enum class Windows1252Error : std::uint8_t { kInvalidUtf8, kNotInWindows1252 };

// Each character as its one Windows-1252 byte. The five bytes that the code
// page leaves undefined (81 8D 8F 90 9D) stand for U+0081, U+008D, U+008F,
// U+0090 and U+009D, as Windows maps them.
[[nodiscard]] std::expected<std::string, Windows1252Error> Windows1252FromUtf8(
    std::string_view utf8);

// Every byte stands for a character, so this cannot fail.
[[nodiscard]] std::string Utf8FromWindows1252(std::string_view windows1252);

}  // namespace mod_archive
