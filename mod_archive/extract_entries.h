// Copying chosen entries of opened archives out as files, as a drag out of the window needs them.
#pragma once

#include <expected>
#include <filesystem>
#include <span>
#include <vector>

#include "mod_archive/archive_error.h"
#include "mod_archive/pack.h"
#include "mod_archive/pack_source.h"

namespace mod_archive {

// Called between chunks with the file being written, the bytes copied so far of all entries and
// their total; kCancel ends the copy (kCancelled).
using ExtractProgress = PackProgress;

// Writes each of `entries` as a file of its own name in a new folder `directory`/N, N being its
// 1-based position in `entries`, so that entries of one name from two archives both arrive whole.
// Every archive's stamp is checked before anything is written: it must still be what it was when
// it was opened (else kArchiveChanged or kArchiveGone, for EntryUse::kCopyOut); each entry's name
// and size are checked as it is read. Each file appears only once complete, as unpacking writes
// it. Returns the files in the order of `entries`.
[[nodiscard]] std::expected<std::vector<std::filesystem::path>, ArchiveError> ExtractEntries(
    std::span<const ArchiveEntrySource> entries, const std::filesystem::path& directory,
    const ExtractProgress& progress = {});

}  // namespace mod_archive
