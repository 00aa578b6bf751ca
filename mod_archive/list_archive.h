// The entries of a mod archive, walked without writing anything.
#pragma once

#include <cstdint>
#include <expected>
#include <filesystem>
#include <string>
#include <vector>

#include "mod_archive/archive_error.h"

namespace mod_archive {

struct ArchiveEntry {
  std::string name;    // UTF-8
  std::uint64_t size;  // bytes that unpacking the entry writes
};

// Refuses and fails exactly where UnpackArchive would (unpack.h), so a listing that
// succeeds promises an unpack that succeeds (given room on the disk).
[[nodiscard]] std::expected<std::vector<ArchiveEntry>, ArchiveError> ListArchive(
    const std::filesystem::path& archive);

}  // namespace mod_archive
