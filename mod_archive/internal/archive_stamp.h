// The size and modification time of an archive, taken without opening it.
#pragma once

#include <expected>
#include <filesystem>
#include <system_error>

#include "mod_archive/archive_error.h"
#include "mod_archive/pack_source.h"

namespace mod_archive {

[[nodiscard]] std::expected<ArchiveStamp, std::error_code> StampOf(
    const std::filesystem::path& archive);

// An error of `code` about `entry`, naming its archive and the entry.
[[nodiscard]] ArchiveError EntryError(ArchiveErrorCode code, const ArchiveEntrySource& entry);

// Whether `entry`'s archive is still there with the size and time it had when it was opened:
// kArchiveGone or kArchiveChanged otherwise. An archive that cannot be looked at is neither: the
// system's reason is told (kReadFailed), as it is for an archive that cannot be read.
[[nodiscard]] std::expected<void, ArchiveError> CheckStamp(const ArchiveEntrySource& entry);

}  // namespace mod_archive
