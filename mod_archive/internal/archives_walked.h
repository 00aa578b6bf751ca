// Whether entries read from an archive earlier are still what that archive holds.
#pragma once

#include <expected>
#include <filesystem>
#include <map>
#include <vector>

#include "mod_archive/archive_error.h"
#include "mod_archive/list_archive.h"
#include "mod_archive/pack_source.h"

namespace mod_archive {

// An error of `code` about `entry`, naming its archive and the entry.
[[nodiscard]] ArchiveError EntryError(ArchiveErrorCode code, const ArchiveEntrySource& entry);

// Whether `entry`'s archive is still there with the size and time it had when it was opened:
// kArchiveGone or kArchiveChanged otherwise.
[[nodiscard]] std::expected<void, ArchiveError> CheckStamp(const ArchiveEntrySource& entry);

// The archives whose entries are listed, each walked once however many of its entries are.
class ArchivesWalked {
 public:
  // Whether `entry` is still what the archive held when it was opened: the archive's size and
  // time, and its walk, which must succeed and find the entry where it was.
  [[nodiscard]] std::expected<void, ArchiveError> Check(const ArchiveEntrySource& entry);

 private:
  std::map<std::filesystem::path, std::expected<std::vector<ArchiveEntry>, ArchiveError>> walked_;
};

}  // namespace mod_archive
