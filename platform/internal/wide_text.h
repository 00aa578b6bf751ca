// Windows' UTF-16 text as the UTF-8 that the rest of the program speaks.
#pragma once

#ifdef _WIN32

#include <string>

namespace platform {

// A NUL-terminated UTF-16 string in UTF-8; empty for an empty one.
[[nodiscard]] std::string Utf8OfWide(const wchar_t* text);

}  // namespace platform

#endif
