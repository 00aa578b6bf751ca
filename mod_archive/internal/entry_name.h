// Which entry names the unpacker refuses to turn into files.
#pragma once

#include <cstdint>
#include <expected>
#include <string>
#include <string_view>

// Windows refuses more names than POSIX; both rule sets are here so that each
// can be tested on any system.
namespace mod_archive {

enum class NameRules : std::uint8_t { kPosix, kWindows };

#ifdef _WIN32
inline constexpr NameRules kHostNameRules = NameRules::kWindows;
#else
inline constexpr NameRules kHostNameRules = NameRules::kPosix;
#endif

// Nothing for a name (Windows-1252 bytes) that makes a file inside the target
// directory; otherwise why it is refused, as a phrase for a message.
[[nodiscard]] std::expected<void, std::string> CheckEntryName(std::string_view name,
                                                              NameRules rules);

}  // namespace mod_archive
