// The checks that every listed file passes before the packer writes anything.
#pragma once

#include <cstdint>
#include <expected>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "mod_archive/archive_error.h"
#include "mod_archive/pack_source.h"

namespace mod_archive {

struct CheckedSource {
  std::filesystem::path path;  // the file, or the archive that holds the entry
  std::string name;            // the bare name in Windows-1252, as the archive stores it
  std::uint64_t size;          // at least 1
  int entry_index = 0;         // of the entry in the archive `path`; 0 for a file
  std::string entry_name{};    // UTF-8, of the entry, for its errors
};

// The first failure names the file (the archive, for too many files), or the archive and the
// entry, and the reason. An archive whose entries are listed is not read here: its stamp is
// checked, and its entries found, when they are copied.
[[nodiscard]] std::expected<std::vector<CheckedSource>, ArchiveError> CheckPackSources(
    const std::filesystem::path& archive, std::span<const PackSource> sources);

// The name stored for `source`: its file name, in Windows-1252.
[[nodiscard]] std::expected<std::string, ArchiveError> ArchiveNameOf(
    const std::filesystem::path& source);

// `name` (UTF-8) in Windows-1252 as the archive stores it, refused as a file name of `source`
// would be.
[[nodiscard]] std::expected<std::string, ArchiveError> StoredName(
    const std::string& name, const std::filesystem::path& source);

}  // namespace mod_archive
