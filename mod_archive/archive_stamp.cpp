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

}  // namespace mod_archive
