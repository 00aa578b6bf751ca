// Recreates chosen entries of an opened archive in a folder, asking before an existing file goes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <functional>
#include <optional>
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
  kSkipAll,     // this one and every later one of the same unpack, without asking again
  // The file stays, and the entry is written beside it under the first free numbered name ("skin
  // (2).bmp", "skin (3).bmp", ...; "readme (2)"): one that names no file of the folder and no
  // entry written before in this unpack, and passes the rules the entry's own name passed.
  kKeepBoth,
  kCancel,  // the unpack ends (kCancelled); the files written before it stay
};

// What the user weighs before an existing file goes: both files' sizes and dates.
struct ExistingFileQuestion {
  std::filesystem::path target;  // the existing file, under the entry's name
  // Of what it is, a link followed; nothing where that cannot be told (a folder has no size, a
  // link to nothing neither).
  std::optional<std::uint64_t> target_size;
  std::optional<std::filesystem::file_time_type> target_modified;
  // Its size; an entry has no date of its own, so its archive's (the stamp's, which the archive
  // still has) stands for it.
  ArchiveEntrySource entry;
};

// Asked before anything of the entry is written. The question holds values only, so that a copy of
// it may outlive an unpack that was cancelled while it was open.
using AskExistingFile = std::function<ExistingFileAnswer(const ExistingFileQuestion& question)>;

// What an unpack did with the chosen entries (an entry given twice counted once).
struct UnpackOutcome {
  std::size_t written = 0;    // files written, kept_both included
  std::size_t skipped = 0;    // entries not written, so that an existing file stays
  std::size_t kept_both = 0;  // of `written`: under a new name beside an existing file

  bool operator==(const UnpackOutcome&) const = default;
};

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
[[nodiscard]] std::expected<UnpackOutcome, ArchiveError> UnpackEntries(
    std::span<const ArchiveEntrySource> entries, const std::filesystem::path& directory,
    const AskExistingFile& ask, const UnpackProgress& progress = {});

}  // namespace mod_archive
