// Recreates chosen entries of an opened archive in a folder, asking before an existing file goes.
#pragma once

#include <cstdint>
#include <expected>
#include <filesystem>
#include <functional>
#include <span>

#include "mod_archive/archive_error.h"
#include "mod_archive/pack.h"
#include "mod_archive/pack_source.h"
#include "mod_archive/unpack.h"

namespace mod_archive {

// What becomes of a file that already stands under an entry's name in the folder.
enum class ExistingFileAnswer : std::uint8_t {
  kReplace,
  kReplaceAll,  // this one and every later one of the same unpack, without asking again
  kSkip,        // the file stays; the entry is not written
  kCancel,      // the unpack ends (kCancelled); the files written before it stay
};

// Asked with the file's path, before anything of the entry is written.
using AskExistingFile = std::function<ExistingFileAnswer(const std::filesystem::path& target)>;

// `progress` is called between chunks with the file being written and the bytes written so far of
// all chosen entries; kCancel ends the unpack (kCancelled, with the count of files written before
// it, which stay), and the file being written never appears.
//
// The entries, as ReadArchiveEntries gave them (in any order, of one archive or several), are
// written each archive's together in archive order, the archives in the order of their first
// given entry, each through a temporary file renamed onto its name; the others are read past.
// An entry given twice is written once. Their names pass the command line's checks. An archive
// that changed or went since it was opened is refused before anything is written, naming its
// first given entry; one found changed on the way (an entry's name or size) names that entry.
[[nodiscard]] std::expected<void, ArchiveError> UnpackEntries(
    std::span<const ArchiveEntrySource> entries, const std::filesystem::path& directory,
    const AskExistingFile& ask, const UnpackProgress& progress = {});

}  // namespace mod_archive
