// Maps the fixed Windows path onto this system's file system.
#include "platform/fixed_path.h"

#include <cstdlib>

namespace platform {

#ifndef _WIN32
namespace {

// A variable that is set to the empty string names no folder either.
const char* NonEmptyVariable(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0' ? value : nullptr;
}

std::expected<std::filesystem::path, std::string> WineDriveC() {
  // WINEPREFIX wins over HOME and is used as it stands: /srv/wine gives /srv/wine/drive_c, while
  // only the HOME branch adds .wine.
  if (const char* prefix = NonEmptyVariable("WINEPREFIX")) {
    return std::filesystem::path(prefix) / "drive_c";
  }
  if (const char* home = NonEmptyVariable("HOME")) {
    return std::filesystem::path(home) / ".wine" / "drive_c";
  }
  return std::unexpected("cannot find drive C: neither WINEPREFIX nor HOME is set");
}

}  // namespace
#endif

std::string FormatFixedPathError(const FixedPathError& error) {
  return error.windows_path + ": " + error.reason;
}

std::expected<std::filesystem::path, FixedPathError> NativePathOf(std::string_view windows_path) {
#ifdef _WIN32
  // Going through u8string makes the path read the bytes as UTF-8 instead of the system's code
  // page.
  return std::filesystem::path(std::u8string(windows_path.begin(), windows_path.end()));
#else
  const std::expected<std::filesystem::path, std::string> drive_c = WineDriveC();
  if (!drive_c) {
    return std::unexpected(FixedPathError{std::string(windows_path), drive_c.error()});
  }
  // Drive letter and colon, then the rest with '/' between folders.
  std::string rest(windows_path.substr(windows_path.find(':') + 1));
  // For C:\char.chr, rest starts as \char.chr and ends as /char.chr. A path without a colon is
  // kept whole, since npos + 1 wraps to 0.
  for (char& c : rest) {
    if (c == '\\') {
      c = '/';
    }
  }
  // relative_path drops the leading slash, because joining an absolute path would replace drive_c
  // altogether. With HOME=/home/player the result is /home/player/.wine/drive_c/char.chr.
  return *drive_c / std::filesystem::path(rest).relative_path();
#endif
}

std::string DescribeFixedPath(std::string_view windows_path) {
  std::string description(windows_path);
  const std::expected<std::filesystem::path, FixedPathError> native_path =
      NativePathOf(windows_path);
  if (!native_path) {
    return description;
  }
  const std::u8string native = native_path->u8string();
  // Compared byte for byte, so the parentheses appear only when the native path adds something to
  // the Windows form.
  if (std::string_view(reinterpret_cast<const char*>(native.data()), native.size()) !=
      windows_path) {
    description += " (" + std::string(native.begin(), native.end()) + ")";
  }
  return description;
}

}  // namespace platform
