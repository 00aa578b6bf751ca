// Stamps from the file system's own record of the archive.
#include "mod_archive/internal/archive_stamp.h"

namespace mod_archive {

std::expected<ArchiveStamp, std::error_code> StampOf(const std::filesystem::path& archive) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(archive, error);
  if (error) {
    return std::unexpected(error);
  }
  const std::filesystem::file_time_type modified = std::filesystem::last_write_time(archive, error);
  if (error) {
    return std::unexpected(error);
  }
  return ArchiveStamp{size, modified};
}

ArchiveError EntryError(ArchiveErrorCode code, const ArchiveEntrySource& entry) {
  ArchiveError error{code, entry.archive};
  error.entry_index = entry.index;
  error.entry_name = entry.name;
  return error;
}

std::expected<void, ArchiveError> CheckStamp(const ArchiveEntrySource& entry) {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(entry.archive, error);
  if (status.type() == std::filesystem::file_type::not_found) {
    return std::unexpected(EntryError(ArchiveErrorCode::kArchiveGone, entry));
  }
  if (error) {
    ArchiveError unreadable = EntryError(ArchiveErrorCode::kReadFailed, entry);
    unreadable.system_error = error;
    return std::unexpected(unreadable);
  }
  // A folder or a pipe in its place has a stamp of its own, but no entries.
  if (status.type() != std::filesystem::file_type::regular) {
    return std::unexpected(EntryError(ArchiveErrorCode::kArchiveChanged, entry));
  }
  const auto stamp = StampOf(entry.archive);
  if (!stamp) {
    ArchiveError unreadable = EntryError(ArchiveErrorCode::kReadFailed, entry);
    unreadable.system_error = stamp.error();
    return std::unexpected(unreadable);
  }
  if (*stamp != entry.stamp) {
    return std::unexpected(EntryError(ArchiveErrorCode::kArchiveChanged, entry));
  }
  return {};
}

}  // namespace mod_archive
