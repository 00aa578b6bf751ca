// Listing: each entry's name, and its content passed over and counted.
#include "mod_archive/list_archive.h"

#include "mod_archive/internal/archive_reader.h"

namespace mod_archive {

std::expected<std::vector<ArchiveEntry>, ArchiveError> ListArchive(
    const std::filesystem::path& archive) {
  auto reader = ArchiveReader::Open(archive);
  if (!reader) {
    return std::unexpected(reader.error());
  }
  std::vector<ArchiveEntry> entries;
  entries.reserve(static_cast<std::size_t>(reader->EntryCount()));
  while (true) {
    const auto next = reader->NextEntry();
    if (!next) {
      return std::unexpected(next.error());
    }
    if (!*next) {
      return entries;
    }
    const auto size = reader->SkipContent();
    if (!size) {
      return std::unexpected(size.error());
    }
    entries.push_back({reader->Current().name, *size});
  }
}

}  // namespace mod_archive
