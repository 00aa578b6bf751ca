// The checks that every listed file passes before the packer writes anything.
#pragma once

#include <cstdint>
#include <expected>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "mod_archive/archive_error.h"

namespace mod_archive {

struct PackSource {
  std::filesystem::path path;
  std::string name;    // the bare name in Windows-1252, as the archive stores it
  std::uint64_t size;  // at least 1
};

// The first failure names the file (the archive, for too many files) and the reason.
[[nodiscard]] std::expected<std::vector<PackSource>, ArchiveError> CheckPackSources(
    const std::filesystem::path& archive, std::span<const std::filesystem::path> sources);

// The name stored for `source`: its file name, in Windows-1252.
[[nodiscard]] std::expected<std::string, ArchiveError> ArchiveNameOf(
    const std::filesystem::path& source);

}  // namespace mod_archive
