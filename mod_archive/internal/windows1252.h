// Entry names of a mod archive: Windows-1252 bytes, converted from and to UTF-8 (the conversion
// to UTF-8 is the library's interface, in mod_archive/windows1252.h).
#pragma once

#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>

#include "mod_archive/windows1252.h"
#include "platform/utf8.h"

namespace mod_archive {

enum class Windows1252Error : std::uint8_t { kInvalidUtf8, kNotInWindows1252 };

// Each character as its one Windows-1252 byte. The five bytes that the code
// page leaves undefined (81 8D 8F 90 9D) stand for U+0081, U+008D, U+008F,
// U+0090 and U+009D, as Windows maps them.
[[nodiscard]] std::expected<std::string, Windows1252Error> Windows1252FromUtf8(
    std::string_view utf8);

// Each upper-case letter of the code page as its lower-case partner (A-Z; C0 to DE but the
// multiplication sign D7; the carons and ligatures 8A, 8C, 8E; 9F, whose partner is FF), so that
// two names that Windows takes for one file compare equal.
[[nodiscard]] std::string LowerCaseWindows1252(std::string_view windows1252);

// The one UTF-8 decoder, under the names that the rest of the library reads it by.
using platform::DecodedUtf8;
using platform::DecodeUtf8;

}  // namespace mod_archive
