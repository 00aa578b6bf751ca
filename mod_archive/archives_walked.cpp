// An entry is current when its archive's stamp and walk still show it where it was.
#include "mod_archive/internal/archives_walked.h"

#include <system_error>

#include "mod_archive/internal/archive_stamp.h"

namespace mod_archive {

// Decides whether an entry listed earlier can still be taken from its archive. Check compares the
// stamp on every call, but walks each archive once and keeps the listing in walked_ for later
// entries of the same path.
ArchiveError EntryError(ArchiveErrorCode code, const ArchiveEntrySource& entry) {
  ArchiveError error{code, entry.archive};
  error.entry_index = entry.index;
  error.entry_name = entry.name;
  return error;
}

std::expected<void, ArchiveError> CheckStamp(const ArchiveEntrySource& entry) {
  std::error_code error;
  if (!std::filesystem::exists(entry.archive, error) && !error) {
    return std::unexpected(EntryError(ArchiveErrorCode::kArchiveGone, entry));
  }
  const auto stamp = StampOf(entry.archive);
  if (!stamp || *stamp != entry.stamp) {
    return std::unexpected(EntryError(ArchiveErrorCode::kArchiveChanged, entry));
  }
  return {};
}

std::expected<void, ArchiveError> ArchivesWalked::Check(const ArchiveEntrySource& entry) {
  // The stamp comes first because a kept listing says nothing about later changes to the file.
  if (const auto stamped = CheckStamp(entry); !stamped) {
    return stamped;
  }
  auto walked = walked_.find(entry.archive);
  if (walked == walked_.end()) {
    // A failed listing is kept too, so later entries of that archive get the same error without
    // another walk.
    walked = walked_.emplace(entry.archive, ListArchive(entry.archive)).first;
  }
  const auto& listing = walked->second;
  if (!listing) {
    return std::unexpected(listing.error());
  }
  // Index 3 is position 2; index 0 would wrap to a huge position, and the test below stops it
  // before the listing is accessed.
  const auto position = static_cast<std::size_t>(entry.index - 1);
  if (entry.index < 1 || position >= listing->size() || (*listing)[position].name != entry.name ||
      (*listing)[position].size != entry.size) {
    return std::unexpected(EntryError(ArchiveErrorCode::kArchiveChanged, entry));
  }
  return {};
}

}  // namespace mod_archive
