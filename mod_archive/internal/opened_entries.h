// Copying the content of entries of opened archives to where it goes: the archive being written,
// a folder, or the drag's folders.
#pragma once

#include <cstddef>
#include <cstdint>
#include <expected>
#include <limits>
#include <span>

#include "mod_archive/archive_error.h"
#include "mod_archive/internal/archive_reader.h"
#include "mod_archive/pack_source.h"

namespace mod_archive {

// Whether the target takes an entry's content.
enum class EntryTaken : std::uint8_t { kTaken, kSkipped };

// What the copy hands each entry's content to, in the order in which it reads them.
class EntryCopyTarget {
 public:
  virtual ~EntryCopyTarget() = default;
  // `entry` is entries[position] of the copy, found where it was listed, by its name; `content`
  // stands at the start of its content, and after the last byte handed to WriteContent.
  [[nodiscard]] virtual std::expected<EntryTaken, ArchiveError> BeginEntry(
      const ArchiveEntrySource& entry, std::size_t position, const ArchiveReader& content) = 0;
  [[nodiscard]] virtual std::expected<void, ArchiveError> WriteContent(
      std::span<const char> data) = 0;
  // After the entry's last byte, once its size has been found to be the listed one; or, for a
  // target that wants fewer bytes than the entry holds, after the last of them.
  [[nodiscard]] virtual std::expected<void, ArchiveError> EndEntry() = 0;
  // How many of the entry's first bytes the target takes: the reading stops after them, so a
  // preview of a large entry reads no more of the archive than it shows. Fewer than the listed
  // size leave the entry's size unchecked; the listing checked it when the archive was opened.
  [[nodiscard]] virtual std::uint64_t ContentWanted() const {
    return std::numeric_limits<std::uint64_t>::max();
  }
  // Bytes of the archive read past, of entries not taken: a long one would keep Cancel waiting.
  [[nodiscard]] virtual std::expected<void, ArchiveError> ReadPast(std::uint64_t /*bytes*/) {
    return {};
  }
  // True once the target copies the rest of the entry itself, from a ContentReader of the reader
  // it was given, on a thread of its own: the copy then only passes over the content, checking it
  // and its size, and ends the entry.
  [[nodiscard]] virtual bool CopiesTheRest() const { return false; }
  // Bytes of an entry that the target copies itself, as the copy passes over them.
  [[nodiscard]] virtual std::expected<void, ArchiveError> ContentPassed(std::uint64_t /*bytes*/) {
    return {};
  }
  // Once the copy has failed inside an entry the target took: a failure of the target's that
  // came before and has not been told yet, for a target whose writes end after they are asked.
  [[nodiscard]] virtual std::expected<void, ArchiveError> Settle() { return {}; }
};

enum class ReadOrder : std::uint8_t {
  // The order given, as the archive being written lists them: an entry that comes before the one
  // last read from its archive opens the archive again.
  kAsGiven,
  // Each archive's entries together, in archive order, the archives in the order of their first
  // given entry: each archive is read once, from start to end.
  kByArchive,
};

// Checks each archive's stamp once, before any content is read, and each entry's name and size as
// it is read: an entry found different is kArchiveChanged naming that entry, for `use`. A system
// error keeps its own reason (kReadFailed, kOpenFailed), naming the archive and the entry. Every
// archive read is closed again when this returns.
[[nodiscard]] std::expected<void, ArchiveError> CopyOpenedEntries(
    std::span<const ArchiveEntrySource> entries, ReadOrder order, EntryUse use,
    EntryCopyTarget& target);

}  // namespace mod_archive
