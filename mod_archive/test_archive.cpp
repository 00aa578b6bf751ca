// Testing: the checked walk with nothing done with the content but passing it.
#include "mod_archive/test_archive.h"

#include "mod_archive/internal/checked_archive_walk.h"

namespace mod_archive {

std::expected<TestedArchive, ArchiveError> TestArchive(const std::filesystem::path& archive,
                                                       const PackProgress& progress) {
  return WalkCheckedArchive(archive, progress, EntryUse::kTest, nullptr);
}

}  // namespace mod_archive
