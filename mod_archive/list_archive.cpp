// Listing: the entries as the window reads them, without what only opening them needs.
#include "mod_archive/list_archive.h"

#include "mod_archive/archive_entries.h"

namespace mod_archive {

std::expected<std::vector<ArchiveEntry>, ArchiveError> ListArchive(
    const std::filesystem::path& archive) {
  const auto read = ReadArchiveEntries(archive);
  if (!read) {
    return std::unexpected(read.error());
  }
  std::vector<ArchiveEntry> entries;
  entries.reserve(read->size());
  for (const ArchiveEntrySource& entry : *read) {
    entries.push_back({entry.name, entry.size});
  }
  return entries;
}

}  // namespace mod_archive
