// The 8.3 short name that Windows may give a file beside its long one, for tests.
#pragma once

#include <filesystem>
#include <optional>

#ifdef _WIN32
#include <windows.h>

#include <vector>

namespace platform::testing {

// The short form of an existing file's last component; nothing when the file system keeps no
// short name for it (or gives the long one back).
inline std::optional<std::filesystem::path> ShortNameOf(const std::filesystem::path& path) {
  const DWORD needed = GetShortPathNameW(path.c_str(), nullptr, 0);
  if (needed == 0) {
    return std::nullopt;
  }
  std::vector<wchar_t> buffer(needed);
  if (GetShortPathNameW(path.c_str(), buffer.data(), needed) == 0) {
    return std::nullopt;
  }
  const std::filesystem::path short_name = std::filesystem::path(buffer.data()).filename();
  if (short_name == path.filename()) {
    return std::nullopt;
  }
  return short_name;
}

}  // namespace platform::testing
#endif
