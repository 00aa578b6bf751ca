// One walk of an archive under every rule that unpacking holds it to, for test and diff.
#pragma once

#include <cstdint>
#include <expected>
#include <filesystem>
#include <span>

#include "mod_archive/archive_error.h"
#include "mod_archive/internal/archive_reader.h"
#include "mod_archive/pack.h"
#include "mod_archive/test_archive.h"

namespace mod_archive {

// Takes each entry's content as the walk reads it.
class EntryContentSink {
 public:
  virtual void BeginEntry(const EntryHeader& entry) = 0;
  virtual void Content(std::span<const char> bytes) = 0;
  virtual void EndEntry(std::uint64_t size) = 0;

 protected:
  ~EntryContentSink() = default;
};

// Reads `archive` front to back once, to the end of its last declared entry, with the checks that
// TestArchive describes; without a sink the content is only passed over. `progress` as for
// TestArchive, with `use` for a cancel.
[[nodiscard]] std::expected<TestedArchive, ArchiveError> WalkCheckedArchive(
    const std::filesystem::path& archive, const PackProgress& progress, EntryUse use,
    EntryContentSink* sink);

}  // namespace mod_archive
