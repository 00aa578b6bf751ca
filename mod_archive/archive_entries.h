// Opening an existing archive: its signature, and its entries as sources for a later pack.
#pragma once

#include <expected>
#include <filesystem>
#include <vector>

#include "mod_archive/archive_error.h"
#include "mod_archive/pack.h"
#include "mod_archive/pack_source.h"

namespace mod_archive {

// True when `file` is a regular file that begins with the archive signature, whatever its name.
// A file that cannot be read is no archive here: packing it as a file names the reason.
[[nodiscard]] bool HasArchiveSignature(const std::filesystem::path& file);

// Every entry of `archive`, stamped with the archive's size and time as they were before the walk,
// so that an archive that changes while it is walked counts as changed when it is packed from.
// Refuses and fails where ListArchive does. `progress` is told the archive, the bytes of it read
// and its size; kCancel ends the reading (kCancelled).
[[nodiscard]] std::expected<std::vector<ArchiveEntrySource>, ArchiveError> ReadArchiveEntries(
    const std::filesystem::path& archive, const PackProgress& progress = {});

}  // namespace mod_archive
