// Block reading: one system call per block, however small the pieces asked for.
#include "mod_archive/internal/buffered_reader.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace mod_archive {

BufferedReader::BufferedReader(platform::FileHandle file)
    : file_(std::make_shared<const platform::FileHandle>(std::move(file))),
      storage_(kCarryRoom + kReadBlockSize),
      storage_size_(kCarryRoom + kReadBlockSize) {}

BufferedReader::BufferedReader(std::shared_ptr<const platform::FileHandle> file,
                               std::uint64_t offset)
    : file_(std::move(file)),
      storage_(kCarryRoom + kSharedBlockSize),
      offset_(offset),
      position_(offset - offset % PageAlignedBlock::kPage),
      storage_size_(kCarryRoom + kSharedBlockSize),
      skip_(offset % PageAlignedBlock::kPage) {}

std::expected<std::span<const char>, std::error_code> BufferedReader::ReadAcrossBlocks(
    std::size_t count) {
  count = std::min(count, kLargestPiece);
  if (end_ - begin_ < count) {
    const auto refilled = Refill(count);
    if (!refilled) {
      return std::unexpected(refilled.error());
    }
  }
  const std::size_t available = std::min(count, end_ - begin_);
  const std::span<const char> piece(storage_.Data() + begin_, available);
  begin_ += available;
  offset_ += available;
  return piece;
}

std::expected<void, std::error_code> BufferedReader::Refill(std::size_t count) {
  // Fewer than `count` bytes are left, so they fit the room in front of the block.
  const std::size_t left = end_ - begin_;
  std::memmove(storage_.Data() + kCarryRoom - left, storage_.Data() + begin_, left);
  begin_ = kCarryRoom - left;
  end_ = kCarryRoom;
  while (end_ - begin_ < count + skip_ && !at_end_) {
    const auto read = file_->ReadSomeAt(
        std::span<char>(storage_.Data() + end_, storage_size_ - end_), position_);
    if (!read) {
      return std::unexpected(read.error());
    }
    at_end_ = *read == 0;
    end_ += *read;
    position_ += *read;
  }
  const std::size_t skipped = std::min(skip_, end_ - begin_);
  begin_ += skipped;
  skip_ -= skipped;
  return {};
}

}  // namespace mod_archive
