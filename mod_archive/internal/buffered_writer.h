// Collects small writes into large blocks for one file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <expected>
#include <span>
#include <system_error>

#include "mod_archive/internal/page_aligned_block.h"
#include "mod_archive/internal/write_behind.h"
#include "platform/file_handle.h"

namespace mod_archive {

class BufferedWriter {
 public:
  // `file` must outlive the writer; each full block, of the size `behind` asks for, goes to the
  // file through it.
  BufferedWriter(platform::FileHandle& file, WriteBehind& behind);

  [[nodiscard]] std::expected<void, std::error_code> Write(std::span<const char> bytes) {
    // Inline for the usual case, room in the block: archives are written a chunk at a time.
    if (bytes.size() <= block_.Size() - size_) {
      if (!bytes.empty()) {
        std::memcpy(block_.Data() + size_, bytes.data(), bytes.size());
        size_ += bytes.size();
      }
      return {};
    }
    return WriteAcrossBlocks(bytes);
  }
  [[nodiscard]] std::expected<void, std::error_code> WriteByte(std::uint8_t byte) {
    if (size_ < block_.Size()) {
      block_.Data()[size_++] = static_cast<char>(byte);
      return {};
    }
    const char value = static_cast<char>(byte);
    return WriteAcrossBlocks(std::span<const char>(&value, 1));
  }
  // `bytes` with one byte before and one after, as a chunk of the archive is laid out: one check
  // of the room instead of three, for the packer's million chunks per 150 MiB.
  [[nodiscard]] std::expected<void, std::error_code> WriteFramed(std::uint8_t before,
                                                                 std::span<const char> bytes,
                                                                 std::uint8_t after) {
    if (bytes.size() + 2 <= block_.Size() - size_) {
      char* const at = block_.Data() + size_;
      at[0] = static_cast<char>(before);
      if (!bytes.empty()) {
        std::memcpy(at + 1, bytes.data(), bytes.size());
      }
      at[bytes.size() + 1] = static_cast<char>(after);
      size_ += bytes.size() + 2;
      return {};
    }
    return WriteFramedAcrossBlocks(before, bytes, after);
  }
  // Returns once every byte written so far is in the file.
  [[nodiscard]] std::expected<void, std::error_code> Flush();

 private:
  [[nodiscard]] std::expected<void, std::error_code> WriteAcrossBlocks(std::span<const char> bytes);
  [[nodiscard]] std::expected<void, std::error_code> WriteFramedAcrossBlocks(
      std::uint8_t before, std::span<const char> bytes, std::uint8_t after);

  platform::FileHandle& file_;
  WriteBehind& behind_;
  // Page-aligned, as the reader's block, and handed over whole: the file then grows by whole
  // pages, and no page is written in two parts.
  PageAlignedBlock block_;
  std::size_t size_ = 0;
};

}  // namespace mod_archive
