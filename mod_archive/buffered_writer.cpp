// Block writing: one system call per block, however small the pieces written.
#include "mod_archive/internal/buffered_writer.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace mod_archive {

BufferedWriter::BufferedWriter(platform::FileHandle& file, WriteBehind& behind)
    : file_(file), behind_(behind), block_(behind.BlockSize()) {}

// Only for bytes that do not fit the room left in the block: they fill it, and the rest goes on
// in the next ones.
std::expected<void, std::error_code> BufferedWriter::WriteAcrossBlocks(
    std::span<const char> bytes) {
  while (true) {
    const std::size_t taken = std::min(bytes.size(), block_.Size() - size_);
    std::memcpy(block_.Data() + size_, bytes.data(), taken);
    size_ += taken;
    bytes = bytes.subspan(taken);
    if (bytes.empty()) {
      return {};
    }
    const auto handed = behind_.Hand(file_, block_, size_);
    size_ = 0;
    if (!handed) {
      return handed;
    }
  }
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

// The last, partial block is written here and now: it is all that is left, so handing it over
// would only add the wait for the other thread.
std::expected<void, std::error_code> BufferedWriter::Flush() {
  const auto drained = behind_.Drain();
  const std::size_t size = std::exchange(size_, 0);
  if (!drained) {
    return drained;
  }
  return file_.WriteAll(std::span<const char>(block_.Data(), size));
}

}  // namespace mod_archive
