// Block writing: one system call per block, however small the pieces written.
#include "mod_archive/internal/buffered_writer.h"

#include <cstring>

namespace mod_archive {

BufferedWriter::BufferedWriter(platform::FileHandle& file)
    : file_(file), block_(std::make_unique_for_overwrite<char[]>(kWriteBlockSize)) {}

// Only for bytes that do not fit the room left in the block.
std::expected<void, std::error_code> BufferedWriter::WriteAcrossBlocks(
    std::span<const char> bytes) {
  const auto flushed = Flush();
  if (!flushed) {
    return flushed;
  }
  if (bytes.size() >= kWriteBlockSize) {
    return file_.WriteAll(bytes);
  }
  std::memcpy(block_.get(), bytes.data(), bytes.size());
  size_ = bytes.size();
  return {};
}

std::expected<void, std::error_code> BufferedWriter::Flush() {
  const auto written = file_.WriteAll(std::span<const char>(block_.get(), size_));
  size_ = 0;
  return written;
}

}  // namespace mod_archive
