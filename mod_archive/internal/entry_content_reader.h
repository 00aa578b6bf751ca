// Reads the content of chosen entries of an archive, in archive order, as a pack pulls it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <span>
#include <string>

#include "mod_archive/archive_error.h"
#include "mod_archive/internal/archive_format.h"
#include "mod_archive/internal/buffered_reader.h"

namespace mod_archive {

// The archive was walked whole when its entries were checked, so a field that is not where that
// walk found it means the archive changed since: every shortfall is kArchiveChanged, naming the
// entry that was asked for.
class EntryContentReader {
 public:
  [[nodiscard]] static std::expected<EntryContentReader, ArchiveError> Open(
      const std::filesystem::path& archive);

  // The entry last begun, 0 before the first.
  [[nodiscard]] int CurrentEntry() const { return current_; }

  // Moves on to the start of entry `index` (after CurrentEntry) and returns its stored name, in
  // Windows-1252. `name` (UTF-8) is only for the errors, which name the entry asked for. Errors of
  // Open name no entry.
  [[nodiscard]] std::expected<std::string, ArchiveError> BeginEntry(int index,
                                                                    const std::string& name);

  // The next `count` (at most kMaxChunkData) bytes of the entry's content, fewer only where the
  // entry ends. The span stays valid until the next call.
  [[nodiscard]] std::expected<std::span<const char>, ArchiveError> Read(std::size_t count);

 private:
  EntryContentReader(std::filesystem::path archive, BufferedReader reader, int entry_count);

  [[nodiscard]] std::expected<void, ArchiveError> SkipRestOfEntry();
  [[nodiscard]] std::expected<std::uint8_t, ArchiveError> ReadByte();
  [[nodiscard]] std::expected<std::span<const char>, ArchiveError> ReadPiece(std::size_t count);
  [[nodiscard]] ArchiveError Changed() const;
  [[nodiscard]] ArchiveError ReadFailed(const std::error_code& reason) const;

  std::filesystem::path archive_;
  BufferedReader reader_;
  int entry_count_;
  int current_ = 0;
  int wanted_index_ = 0;           // of the entry asked for, for the errors
  std::string wanted_name_;        // UTF-8, likewise
  std::size_t left_in_chunk_ = 0;  // data bytes of the current chunk not yet read
  bool entry_ended_ = true;        // after a continuation byte 0, and before the first entry
  std::array<char, kMaxChunkData> piece_{};
};

}  // namespace mod_archive
