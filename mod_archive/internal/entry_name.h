// Which entry names the unpacker refuses to turn into files.
#pragma once

#include <cstdint>
#include <expected>
#include <string_view>

#include "mod_archive/archive_error.h"

namespace mod_archive {

// Windows refuses more names than POSIX; both rule sets are here so that each
// can be tested on any system.
enum class NameRules : std::uint8_t { kPosix, kWindows };

#ifdef _WIN32
inline constexpr NameRules kHostNameRules = NameRules::kWindows;
#else
inline constexpr NameRules kHostNameRules = NameRules::kPosix;
#endif

// Nothing for a name (Windows-1252 bytes, not empty, no separator) that Windows can create as
// written; otherwise why not. The one rule for both sides: the packer holds every archive to it,
// on every system, since the archives are for a Windows game, and the unpacker on Windows.
[[nodiscard]] std::expected<void, EntryNameRefusal> CheckWindowsName(std::string_view name);

// Nothing for a name (Windows-1252 bytes) that makes a file inside the target
// directory; otherwise why it is refused.
[[nodiscard]] std::expected<void, EntryNameRefusal> CheckEntryName(std::string_view name,
                                                                   NameRules rules);

}  // namespace mod_archive
