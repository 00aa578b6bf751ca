// The one reader of a mod archive: it is pulled entry by entry, and chunk by chunk within one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <limits>
#include <optional>
#include <span>
#include <string>

#include "mod_archive/archive_error.h"
#include "mod_archive/internal/buffered_reader.h"

namespace mod_archive {

struct EntryHeader {
  int index;         // 1-based, in archive order
  std::string name;  // UTF-8, already checked against the host's name rules
};

// Reads exactly the declared entries and nothing beyond the last one's final continuation byte.
// Refusals and failures name the archive and, where there is one, the entry. An entry's content
// comes as it lies in the reader's block, the rest of one chunk at a time, so that no byte is
// copied on its way to where it goes.
class ArchiveReader {
 public:
  // The archive's signature and entry count: kNoSuchFile, kNotRegularFile, kOpenFailed,
  // kShorterThanSignature, kWrongSignature, kTruncated or kReadFailed otherwise.
  [[nodiscard]] static std::expected<ArchiveReader, ArchiveError> Open(
      const std::filesystem::path& archive);

  [[nodiscard]] const std::filesystem::path& Archive() const { return archive_; }
  [[nodiscard]] int EntryCount() const { return entry_count_; }
  // The entry last begun: index 0 and no name before the first.
  [[nodiscard]] const EntryHeader& Current() const { return entry_; }
  // Bytes of the archive read so far.
  [[nodiscard]] std::uint64_t Offset() const { return reader_.Offset(); }

  // Passes over what is left of the current entry and reads the next one's name: false once
  // every declared entry has been begun.
  [[nodiscard]] std::expected<bool, ArchiveError> NextEntry();

  // The next bytes of the current entry's content, up to the end of the chunk they are in and
  // straight from the reader's block; empty once the entry has ended. The span stays valid until
  // the next call.
  [[nodiscard]] std::expected<std::span<const char>, ArchiveError> ReadContent() {
    // Inline for the usual case, a chunk whose framing lies in the block: a million chunks per
    // 150 MiB made a call per chunk cost as much as the system's copying.
    std::span<const char> buffered = reader_.Buffered();
    if (next_ == Next::kContinuation && !buffered.empty()) {
      reader_.Skip(1);
      if (buffered[0] == 0) {
        next_ = Next::kEnded;
        return std::span<const char>();
      }
      buffered = buffered.subspan(1);
      next_ = Next::kChunkLength;
    }
    if (next_ == Next::kChunkLength && !buffered.empty()) {
      left_in_chunk_ = std::size_t{static_cast<std::uint8_t>(buffered[0])} + 1;
      reader_.Skip(1);
      buffered = buffered.subspan(1);
      next_ = Next::kData;
    }
    if (next_ == Next::kData && !buffered.empty()) {
      return TakeData(buffered);
    }
    return ReadContentAcrossBlocks();
  }

  // The size of the current entry's content, from its start, where it lies whole in the bytes
  // already read and is at most `at_most` bytes; nothing otherwise. Reads nothing, so that a
  // caller may choose how to copy the entry before it does.
  [[nodiscard]] std::optional<std::uint64_t> BufferedContentSize(std::uint64_t at_most) const;

  // A reader of its own for the rest of the current entry's content, from where this one stands,
  // sharing the archive's open file, so that another thread may copy the content while this
  // reader passes over it. It reads nothing beyond this entry.
  [[nodiscard]] ArchiveReader ContentReader() const;

  // Passes over the current entry's content, whole chunks at a time, until at least `at_least`
  // bytes of it are passed or it ends: the bytes passed, 0 once it has ended.
  [[nodiscard]] std::expected<std::uint64_t, ArchiveError> SkipContent(
      std::uint64_t at_least = std::numeric_limits<std::uint64_t>::max());

 private:
  // What the next byte of the archive is, within an entry.
  enum class Next : std::uint8_t { kChunkLength, kData, kContinuation, kEnded };

  ArchiveReader(std::filesystem::path archive, BufferedReader reader);

  std::span<const char> TakeData(std::span<const char> buffered) {
    const std::size_t count = buffered.size() < left_in_chunk_ ? buffered.size() : left_in_chunk_;
    reader_.Skip(count);
    left_in_chunk_ -= count;
    if (left_in_chunk_ == 0) {
      next_ = Next::kContinuation;
    }
    return buffered.first(count);
  }

  [[nodiscard]] std::expected<std::span<const char>, ArchiveError> ReadContentAcrossBlocks();
  [[nodiscard]] std::expected<std::uint8_t, ArchiveError> ReadByte(ArchiveField field);
  [[nodiscard]] ArchiveError Truncated(ArchiveField field) const;
  [[nodiscard]] ArchiveError NameRefused(EntryNameRefusal refusal) const;
  [[nodiscard]] ArchiveError ReadFailed(const std::error_code& reason) const;

  std::filesystem::path archive_;
  BufferedReader reader_;
  int entry_count_ = 0;
  EntryHeader entry_{0, {}};
  Next next_ = Next::kEnded;  // before the first entry as after the end of one
  std::size_t left_in_chunk_ = 0;
};

}  // namespace mod_archive
