// Names that no other process or thread picks at the same moment, for files and folders made
// beside others that may be made at once.
#pragma once

#include <cstddef>
#include <string>

namespace platform::internal {

// `length` characters of digits and lower-case letters (one letter case only, for the folders
// that do not tell cases apart), different at every call.
[[nodiscard]] std::string RandomName(std::size_t length);

}  // namespace platform::internal
