// Reads a file in large blocks and hands it out in small pieces.
#pragma once

#include <cstddef>
#include <cstdint>
#include <expected>
#include <memory>
#include <span>
#include <system_error>

#include "file_handle.h"

inline constexpr std::size_t kReadBlockSize = std::size_t{1} << 20;

class BufferedReader {
 public:
  explicit BufferedReader(FileHandle file);

  // The next `count` bytes (at most kReadBlockSize), fewer only where the file
  // ends. The span stays valid until the next call.
  [[nodiscard]] std::expected<std::span<const char>, std::error_code> Read(std::size_t count);

  // Bytes handed out so far, so the offset of the next one.
  [[nodiscard]] std::uint64_t Offset() const { return offset_; }

 private:
  [[nodiscard]] std::expected<void, std::error_code> Refill(std::size_t count);

  FileHandle file_;
  std::unique_ptr<char[]> block_;
  std::size_t begin_ = 0;
  std::size_t end_ = 0;
  bool at_end_ = false;
  std::uint64_t offset_ = 0;
};
