// Writes a mod archive from a list of files.
#pragma once

#include <cstdint>
#include <expected>
#include <filesystem>
#include <functional>
#include <span>

#include "mod_archive/archive_error.h"
#include "mod_archive/pack_source.h"
#include "mod_archive/random_source.h"

namespace mod_archive {

inline constexpr int kMaxEntries = 255;

enum class PackProgressAnswer : std::uint8_t { kContinue, kCancel };

// Called between chunks with the source being packed and the bytes stored so
// far of all sources; kCancel abandons the save (kCancelled) and nothing is written.
using PackProgress = std::function<PackProgressAnswer(
    const std::filesystem::path& source, std::uint64_t bytes_done, std::uint64_t bytes_total)>;

// Checks every source before anything is written; writes through a temporary
// file beside `archive`, renamed over it only when complete.
[[nodiscard]] std::expected<void, ArchiveError> Pack(const std::filesystem::path& archive,
                                                     std::span<const std::filesystem::path> sources,
                                                     RandomSource& random,
                                                     const PackProgress& progress = {});

// The same for files and entries of archives opened before (archive_entries.h), each entry
// stored with its content read from its archive now, in fresh chunks. An archive that changed
// or went since its entries were read is refused before anything is written. `archive` may be
// one of those archives: its entries are read before the new archive replaces it.
[[nodiscard]] std::expected<void, ArchiveError> Pack(const std::filesystem::path& archive,
                                                     std::span<const PackSource> sources,
                                                     RandomSource& random,
                                                     const PackProgress& progress = {});

}  // namespace mod_archive
