// Reads a file in large blocks and hands it out in small pieces.
#pragma once

#include <cstddef>
#include <cstdint>
#include <expected>
#include <memory>
#include <span>
#include <system_error>

#include "mod_archive/internal/page_aligned_block.h"
#include "platform/file_handle.h"

namespace mod_archive {

// 128 KiB, as cp and cat use: 1 MiB blocks were no faster and, touched only by large files,
// made the peak memory of a 1 GiB pack or unpack a fifth above that of a 1 MiB one.
inline constexpr std::size_t kReadBlockSize = std::size_t{1} << 17;
// The most one Read hands out: a name, or a chunk with its continuation byte, fits many times.
inline constexpr std::size_t kLargestPiece = std::size_t{1} << 12;

class BufferedReader {
 public:
  explicit BufferedReader(platform::FileHandle file);
  // Another reader of the same open file, from `offset`: each reads where it stands, so readers on
  // several threads may share one file. Its blocks are a quarter of the size: such readers are
  // many at once, each often after one small entry.
  BufferedReader(std::shared_ptr<const platform::FileHandle> file, std::uint64_t offset);

  // The next `count` bytes (at most kLargestPiece), fewer only where the file
  // ends. The span stays valid until the next call.
  [[nodiscard]] std::expected<std::span<const char>, std::error_code> Read(std::size_t count) {
    // Inline for the usual case, a piece already in the block: an archive is read a few bytes
    // at a time, and a call per piece cost as much as the system's copying.
    if (end_ - begin_ >= count) {
      const std::span<const char> piece(storage_.Data() + begin_, count);
      begin_ += count;
      offset_ += count;
      return piece;
    }
    return ReadAcrossBlocks(count);
  }

  // The bytes already in the block, for a caller that walks many small fields at once without
  // a call per field; Skip(count) then hands out the first `count` of them.
  [[nodiscard]] std::span<const char> Buffered() const {
    return {storage_.Data() + begin_, end_ - begin_};
  }
  void Skip(std::size_t count) {
    begin_ += count;
    offset_ += count;
  }

  // Bytes handed out so far, so the offset of the next one.
  [[nodiscard]] std::uint64_t Offset() const { return offset_; }

  [[nodiscard]] const std::shared_ptr<const platform::FileHandle>& File() const { return file_; }

 private:
  // Each block is read whole to one page-aligned place, so file position and buffer share their
  // offset within a page: reads into a buffer 1 to 31 bytes past that offset, as malloc's 16-byte
  // header puts it, took 1.6 times as long (bench/archive_io_limit.cpp, AMD EPYC, tmpfs). The few
  // unread bytes of the previous block move to the room in front of it, so a piece never
  // straddles two blocks.
  static constexpr std::size_t kCarryRoom = kLargestPiece;
  static constexpr std::size_t kSharedBlockSize = kReadBlockSize / 4;

  [[nodiscard]] std::expected<std::span<const char>, std::error_code> ReadAcrossBlocks(
      std::size_t count);
  [[nodiscard]] std::expected<void, std::error_code> Refill(std::size_t count);

  std::shared_ptr<const platform::FileHandle> file_;
  PageAlignedBlock storage_;
  std::size_t begin_ = kCarryRoom;  // offsets into storage_; the block starts at kCarryRoom
  std::size_t end_ = kCarryRoom;
  bool at_end_ = false;
  std::uint64_t offset_ = 0;
  std::uint64_t position_ = 0;  // in the file, of the next byte to read into the block
  std::size_t storage_size_;  // kCarryRoom and the block
  // Bytes of the first block read that come before the first one handed out: a reader that starts
  // inside a page reads from the page's start, so that file and block share their offset in it.
  std::size_t skip_ = 0;
};

}  // namespace mod_archive
