// Block reading: one system call per block, however small the pieces asked for.
#include "mod_archive/internal/buffered_reader.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace mod_archive {

BufferedReader::BufferedReader(platform::FileHandle file)
    : file_(std::move(file)), block_(std::make_unique_for_overwrite<char[]>(kReadBlockSize)) {}

std::expected<std::span<const char>, std::error_code> BufferedReader::ReadAcrossBlocks(
    std::size_t count) {
  count = std::min(count, kReadBlockSize);
  if (end_ - begin_ < count) {
    const auto refilled = Refill(count);
    if (!refilled) {
      return std::unexpected(refilled.error());
    }
  }
  const std::size_t available = std::min(count, end_ - begin_);
  const std::span<const char> piece(block_.get() + begin_, available);
  begin_ += available;
  offset_ += available;
  return piece;
}

std::expected<void, std::error_code> BufferedReader::Refill(std::size_t count) {
  // The unread tail moves to the front, so a piece never straddles two blocks.
  std::memmove(block_.get(), block_.get() + begin_, end_ - begin_);
  end_ -= begin_;
  begin_ = 0;
  while (end_ < count && !at_end_) {
    const auto read = file_.ReadSome(std::span<char>(block_.get() + end_, kReadBlockSize - end_));
    if (!read) {
      return std::unexpected(read.error());
    }
    at_end_ = *read == 0;
    end_ += *read;
  }
  return {};
}

}  // namespace mod_archive
