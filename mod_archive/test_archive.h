// Testing an archive: every entry read to its end and held to every rule of unpacking, nothing
// written.
#pragma once

#include <cstdint>
#include <expected>
#include <filesystem>

#include "mod_archive/archive_error.h"
#include "mod_archive/pack.h"

namespace mod_archive {

struct TestedArchive {
  int entry_count = 0;
  std::uint64_t total_size = 0;  // of the entries' content: what unpacking them writes

  bool operator==(const TestedArchive&) const = default;
};

// Sound when UnpackArchive would refuse nothing of it here, and, the archives being for a Windows
// game, when unpacking on Windows would refuse none of its entry names either; the error is then
// the one that unpacking (on Windows, for such a name) gives. Two entries of one name are sound,
// as unpacking takes them: the later one's file stays. `progress` is told the archive, the bytes
// of it read and its size; kCancel ends the test (kCancelled, EntryUse::kTest).
[[nodiscard]] std::expected<TestedArchive, ArchiveError> TestArchive(
    const std::filesystem::path& archive, const PackProgress& progress = {});

}  // namespace mod_archive
