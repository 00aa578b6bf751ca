// The first bytes of a listed file or archive entry, for a preview that shows no more than them.
#pragma once

#include <cstdint>
#include <expected>
#include <filesystem>
#include <string>

#include "mod_archive/archive_error.h"
#include "mod_archive/pack.h"
#include "mod_archive/pack_source.h"

namespace mod_archive {

struct ContentPrefix {
  std::string bytes;       // the content's first bytes, at most as many as were asked for
  std::uint64_t size = 0;  // the whole content's: an entry's as listed, a file's as it is now
};

// At most `max_bytes` of `entry`'s content, its archive read from the start only as far as they
// reach. The archive's stamp is checked before it is read, and the entry's name as it is reached
// (kArchiveChanged or kArchiveGone, for EntryUse::kPreview); its size is checked when the whole
// entry is asked for. A system error keeps its own reason (kReadFailed, kOpenFailed), naming the
// archive and the entry. `progress` is told the archive while entries before it are read past;
// kCancel ends the reading (kCancelled).
[[nodiscard]] std::expected<ContentPrefix, ArchiveError> ReadEntryPrefix(
    const ArchiveEntrySource& entry, std::uint64_t max_bytes, const PackProgress& progress = {});

// At most `max_bytes` of `file`: kNoSuchFile, kNotRegularFile, kOpenFailed or kReadFailed
// otherwise. A pipe or a device is refused before it is opened, so nothing waits on it.
// `progress` is told the file as it is read; kCancel ends the reading (kCancelled).
[[nodiscard]] std::expected<ContentPrefix, ArchiveError> ReadFilePrefix(
    const std::filesystem::path& file, std::uint64_t max_bytes, const PackProgress& progress = {});

// Either, as the list holds the source.
[[nodiscard]] std::expected<ContentPrefix, ArchiveError> ReadSourcePrefix(
    const PackSource& source, std::uint64_t max_bytes, const PackProgress& progress = {});

}  // namespace mod_archive
