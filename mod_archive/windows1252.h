// Text in Windows-1252, the code page of the game's names and files, as UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace mod_archive {

// Every byte stands for a character, so this cannot fail. The five bytes that the code page
// leaves undefined (81 8D 8F 90 9D) stand for U+0081, U+008D, U+008F, U+0090 and U+009D, as
// Windows maps them.
[[nodiscard]] std::string Utf8FromWindows1252(std::string_view windows1252);

}  // namespace mod_archive
