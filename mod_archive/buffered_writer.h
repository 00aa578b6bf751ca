// Collects small writes into large blocks for one file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <expected>
#include <memory>
#include <span>
#include <system_error>

#include "file_handle.h"

inline constexpr std::size_t kWriteBlockSize = std::size_t{1} << 20;

class BufferedWriter {
 public:
  // `file` must outlive the writer.
  explicit BufferedWriter(FileHandle& file);

  [[nodiscard]] std::expected<void, std::error_code> Write(std::span<const char> bytes);
  [[nodiscard]] std::expected<void, std::error_code> WriteByte(std::uint8_t byte);
  // Hands every collected byte to the file.
  [[nodiscard]] std::expected<void, std::error_code> Flush();

 private:
  FileHandle& file_;
  std::unique_ptr<char[]> block_;
  std::size_t size_ = 0;
};
