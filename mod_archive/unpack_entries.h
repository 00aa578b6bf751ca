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

// Called between chunks with the file being written and the bytes written so far of all chosen
// entries; kCancel ends the unpack (kCancelled), and the file being written never appears.
using UnpackProgress = PackProgress;

// The entries, all of one archive as ReadArchiveEntries gave them (in any order), are written in
// archive order, each through a temporary file renamed onto its name; the others are read past.
// Their names pass the command line's checks. An archive that changed or went since it was
// opened is refused before anything is written, naming the first chosen entry; one found
// changed on the way (an entry's name or size) names that entry.
[[nodiscard]] std::expected<void, ArchiveError> UnpackEntries(
    std::span<const ArchiveEntrySource> entries, const std::filesystem::path& directory,
    const AskExistingFile& ask, const UnpackProgress& progress = {});

}  // namespace mod_archive
