// Block writing: one system call per block, however small the pieces written.
#include "mod_archive/internal/buffered_writer.h"

#include <cstring>

namespace mod_archive {

BufferedWriter::BufferedWriter(platform::FileHandle& file) : file_(file), block_(kWriteBlockSize) {}

// Only for bytes that do not fit the room left in the block: they fill it, and the rest goes on
// in the next one.
std::expected<void, std::error_code> BufferedWriter::WriteAcrossBlocks(
    std::span<const char> bytes) {
  const std::size_t room = kWriteBlockSize - size_;
  std::memcpy(block_.Data() + size_, bytes.data(), room);
  size_ = kWriteBlockSize;
  bytes = bytes.subspan(room);
  const auto flushed = Flush();
  if (!flushed) {
    return flushed;
  }
  const std::size_t whole_blocks = bytes.size() - bytes.size() % kWriteBlockSize;
  if (whole_blocks > 0) {
    const auto written = file_.WriteAll(bytes.first(whole_blocks));
    if (!written) {
      return written;
    }
  }
  std::memcpy(block_.Data(), bytes.data() + whole_blocks, bytes.size() - whole_blocks);
  size_ = bytes.size() - whole_blocks;
  return {};
}

std::expected<void, std::error_code> BufferedWriter::WriteFramedAcrossBlocks(
    std::uint8_t before, std::span<const char> bytes, std::uint8_t after) {
  const auto first = WriteByte(before);
  if (!first) {
    return first;
  }
  const auto middle = Write(bytes);
  if (!middle) {
    return middle;
  }
  return WriteByte(after);
}

std::expected<void, std::error_code> BufferedWriter::Flush() {
  const auto written = file_.WriteAll(std::span<const char>(block_.Data(), size_));
  size_ = 0;
  return written;
}

}  // namespace mod_archive
