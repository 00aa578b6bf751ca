// Writing a file whole or not at all.
#pragma once

#include <QString>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <span>

namespace compiler_window {

// Replaces the file's content with exactly `bytes` through platform's whole-file writer, creating
// it when missing but never its folder. On failure the file keeps its old content and the error
// says why, as a sentence.
[[nodiscard]] std::expected<void, QString> WriteWholeFile(const std::filesystem::path& path,
                                                          std::span<const std::uint8_t> bytes);

}  // namespace compiler_window
