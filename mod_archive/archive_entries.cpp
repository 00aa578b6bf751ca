// Opening an archive: the signature read from its first bytes, the entries from its listing.
#include "mod_archive/archive_entries.h"

#include <array>
#include <string_view>

#include "mod_archive/internal/archive_format.h"
#include "mod_archive/internal/archive_stamp.h"
#include "mod_archive/list_archive.h"
#include "platform/file_handle.h"

namespace mod_archive {

// Tells whether a file starts with the archive signature, and turns an archive's listing into
// entry sources that carry the archive's path, its stamp and a position counted from 1.
// HasArchiveSignature answers false for whatever goes wrong, while ReadArchiveEntries hands the
// reason on as an ArchiveError.
bool HasArchiveSignature(const std::filesystem::path& file) {
  std::error_code error;
  // A pipe or a device could block the read.
  if (!std::filesystem::is_regular_file(file, error)) {
    return false;
  }
  auto opened = platform::FileHandle::OpenForReading(file);
  if (!opened) {
    return false;
  }
  std::array<char, kSignature.size()> start{};
  std::size_t filled = 0;
  // A read may give fewer bytes than asked for, so each one continues behind those already filled.
  // Zero bytes before the array is full means the file is shorter than the signature.
  while (filled < start.size()) {
    const auto read = opened->ReadSome(std::span<char>(start).subspan(filled));
    if (!read || *read == 0) {
      return false;
    }
    filled += *read;
  }
  return std::string_view(start.data(), start.size()) == kSignature;
}

std::expected<std::vector<ArchiveEntrySource>, ArchiveError> ReadArchiveEntries(
    const std::filesystem::path& archive) {
  // Taken before the listing, so if the file changes while it is listed, the entries carry the
  // stamp from before the change.
  const auto stamp = StampOf(archive);
  const auto listed = ListArchive(archive);
  // The listing's error is looked at first and wins when both calls failed.
  if (!listed) {
    return std::unexpected(listed.error());
  }
  if (!stamp) {
    ArchiveError error{ArchiveErrorCode::kReadFailed, archive};
    error.system_error = stamp.error();
    return std::unexpected(error);
  }
  std::vector<ArchiveEntrySource> entries;
  entries.reserve(listed->size());
  int index = 0;
  for (const ArchiveEntry& entry : *listed) {
    entries.push_back({archive, *stamp, ++index, entry.name, entry.size});
  }
  return entries;
}

}  // namespace mod_archive
