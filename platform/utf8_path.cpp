// UTF-8 text <-> std::filesystem::path through char8_t, so Windows converts and POSIX copies.
#include "platform/utf8_path.h"

#include <exception>

namespace platform {

std::filesystem::path PathFromUtf8(std::string_view text) {
  return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

std::optional<std::string> ExactUtf8FromPath(const std::filesystem::path& path) {
  try {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

std::string Utf8FromPath(const std::filesystem::path& path) {
  return ExactUtf8FromPath(path).value_or("(a name that cannot be shown)");
}

}  // namespace platform
