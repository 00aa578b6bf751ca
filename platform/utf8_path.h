// Paths to and from UTF-8 text, the form that messages and command lines use.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// On Windows the text becomes UTF-16; elsewhere its bytes are the path's bytes.
[[nodiscard]] std::filesystem::path PathFromUtf8(std::string_view text);

// Nothing for a Windows name that is not valid UTF-16 (a lone surrogate).
[[nodiscard]] std::optional<std::string> ExactUtf8FromPath(const std::filesystem::path& path);

// The path for a message, which must not fail: a name that has no UTF-8 form
// is shown by a placeholder.
[[nodiscard]] std::string Utf8FromPath(const std::filesystem::path& path);

}  // namespace platform
