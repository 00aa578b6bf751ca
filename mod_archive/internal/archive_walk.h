// Walks the entries of a mod archive and hands each entry's content to a sink.
#pragma once

#include <expected>
#include <filesystem>
#include <span>
#include <string>

#include "mod_archive/archive_error.h"

namespace mod_archive {

struct EntryHeader {
  int index;         // 1-based, in archive order
  std::string name;  // UTF-8, already checked against the host's name rules
};

// What an archive's entries go to: the files of a directory, or a listing.
class EntrySink {
 public:
  virtual ~EntrySink() = default;
  // Once the archive is known to be one, before its first entry.
  [[nodiscard]] virtual std::expected<void, ArchiveError> BeginArchive() { return {}; }
  [[nodiscard]] virtual std::expected<void, ArchiveError> BeginEntry(const EntryHeader& entry) = 0;
  [[nodiscard]] virtual std::expected<void, ArchiveError> WriteData(std::span<const char> data) = 0;
  // Asked before each entry: true ends the walk there, for a sink that has all it wanted.
  [[nodiscard]] virtual bool Satisfied() const { return false; }
  // After the entry's last chunk. An entry that was begun and never ended is
  // left for the sink's destructor to discard.
  [[nodiscard]] virtual std::expected<void, ArchiveError> EndEntry() = 0;
  // Once the walk has failed: a failure of the sink's that came before it and has not been told
  // yet, for a sink whose writes end after they are asked for.
  [[nodiscard]] virtual std::expected<void, ArchiveError> Settle() { return {}; }
};

// Reads exactly the declared entries, or those up to the one after which the sink is satisfied,
// and nothing beyond the last one's final continuation byte. Refusals and failures name the
// archive and, where there is one, the entry.
[[nodiscard]] std::expected<void, ArchiveError> WalkArchive(const std::filesystem::path& archive,
                                                            EntrySink& sink);

}  // namespace mod_archive
