// File system paths from the UTF-8 text of command line arguments.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Built from char8_t, so that Windows reads the bytes as UTF-8 rather than the ANSI code page.
[[nodiscard]] inline std::filesystem::path PathFromUtf8(std::string_view text) {
  return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

[[nodiscard]] inline std::string Utf8FromPath(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}
