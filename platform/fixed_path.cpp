// Maps the fixed Windows path onto this system's file system.
#include "platform/fixed_path.h"

#include <cstdlib>

namespace platform {

#ifndef _WIN32
namespace {

std::filesystem::path WineDriveC() {
  const char* prefix = std::getenv("WINEPREFIX");
  if (prefix != nullptr && *prefix != '\0') {
    return std::filesystem::path(prefix) / "drive_c";
  }
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home != nullptr ? home : "") / ".wine" / "drive_c";
}

}  // namespace
#endif

std::filesystem::path NativePathOf(std::string_view windows_path) {
#ifdef _WIN32
  return std::filesystem::path(std::u8string(windows_path.begin(), windows_path.end()));
#else
  // Drive letter and colon, then the rest with '/' between folders.
  std::string rest(windows_path.substr(windows_path.find(':') + 1));
  for (char& c : rest) {
    if (c == '\\') {
      c = '/';
    }
  }
  return WineDriveC() / std::filesystem::path(rest).relative_path();
#endif
}

std::string DescribeFixedPath(std::string_view windows_path) {
  const std::u8string native = NativePathOf(windows_path).u8string();
  std::string description(windows_path);
  if (std::string_view(reinterpret_cast<const char*>(native.data()), native.size()) !=
      windows_path) {
    description += " (" + std::string(native.begin(), native.end()) + ")";
  }
  return description;
}

}  // namespace platform
