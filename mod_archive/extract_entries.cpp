// Entries read through the packer's content reader and written through the unpacker's sink.
#include "mod_archive/extract_entries.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <optional>
#include <string>
#include <system_error>
#include <tuple>
#include <utility>

#include "mod_archive/internal/archives_walked.h"
#include "mod_archive/internal/directory_sink.h"
#include "mod_archive/internal/entry_content_reader.h"
#include "mod_archive/internal/entry_name.h"
#include "mod_archive/internal/windows1252.h"
#include "platform/utf8_path.h"

namespace mod_archive {

namespace {

// Copies listed entries out in two passes: the first checks every entry against its archive and
// the host's name rules, the second reads each one and writes it through a sink of its own.
// Positions are sorted by archive and index so that one forward-moving reader can serve
// neighbouring entries, while results go back to their places in the list. Name and size are
// compared again during the copy, since the archive is opened anew after the first pass. The first
// failure ends the run, and entries already copied stay on disk.
ArchiveError ForCopy(ArchiveError error) {
  error.entry_use = EntryUse::kCopyOut;
  return error;
}

ArchiveError Changed(const ArchiveEntrySource& entry) {
  return ForCopy(EntryError(ArchiveErrorCode::kArchiveChanged, entry));
}

std::expected<void, ArchiveError> CheckName(const ArchiveEntrySource& entry) {
  const auto stored = Windows1252FromUtf8(entry.name);
  // The archive stores names in Windows-1252, so a name without such a form cannot be the one it
  // holds.
  if (!stored) {
    return std::unexpected(Changed(entry));
  }
  const auto allowed = CheckEntryName(*stored, kHostNameRules);
  if (!allowed) {
    ArchiveError error = EntryError(ArchiveErrorCode::kEntryNameRefused, entry);
    error.name_refusal = allowed.error();
    if (allowed.error() == EntryNameRefusal::kTooLongHere) {
      // The limit applies to the UTF-8 form, which is what entry.name holds: 130 euro signs take
      // 130 bytes in the archive but 390 here, over 255.
      error.name_length = entry.name.size();
    }
    return std::unexpected(error);
  }
  return {};
}

std::expected<void, ArchiveError> CheckAll(std::span<const ArchiveEntrySource> entries) {
  // Shared by the whole loop; a new one for each entry would walk the same archive again.
  ArchivesWalked walked;
  for (const ArchiveEntrySource& entry : entries) {
    const auto current = walked.Check(entry);
    if (!current) {
      return std::unexpected(ForCopy(current.error()));
    }
    const auto named = CheckName(entry);
    if (!named) {
      return named;
    }
  }
  return {};
}

// Copies the entry's content from where `reader` stands to the sink, which writes it to its file.
std::expected<void, ArchiveError> CopyContent(EntryContentReader& reader,
                                              const ArchiveEntrySource& entry, EntrySink& sink) {
  const auto stored = reader.BeginEntry(entry.index, entry.name);
  if (!stored) {
    return std::unexpected(ForCopy(stored.error()));
  }
  // Compared before the sink begins the entry, so content found under another name is not written
  // at all.
  if (Utf8FromWindows1252(*stored) != entry.name) {
    return std::unexpected(Changed(entry));
  }
  const auto begun = sink.BeginEntry({entry.index, entry.name});
  if (!begun) {
    return begun;
  }
  std::uint64_t copied = 0;
  while (true) {
    const auto piece = reader.Read(kMaxChunkData);
    if (!piece) {
      // A write that failed earlier may only come to light now; it happened first, so it is
      // reported in place of the read error.
      if (const auto settled = sink.Settle(); !settled) {
        return settled;
      }
      return std::unexpected(ForCopy(piece.error()));
    }
    // An empty piece marks the end of the entry, not a failure.
    if (piece->empty()) {
      break;
    }
    copied += piece->size();
    const auto written = sink.WriteData(*piece);
    if (!written) {
      return written;
    }
  }
  // Tested before EndEntry, so an entry of the wrong length stays unended and the sink discards
  // it. Pieces of 256 and 44 bytes match a listed size of 300.
  if (copied != entry.size) {
    return std::unexpected(Changed(entry));
  }
  return sink.EndEntry();
}

std::expected<std::filesystem::path, ArchiveError> CopyEntry(EntryContentReader& reader,
                                                             const ArchiveEntrySource& entry,
                                                             const std::filesystem::path& folder) {
  std::error_code error;
  // Makes only the last level, so the parent must exist already; a folder that is already there is
  // no error.
  std::filesystem::create_directory(folder, error);
  if (error) {
    // Names the parent, because that is the folder in which nothing could be created.
    ArchiveError refused{ArchiveErrorCode::kCannotCreateInFolder, folder.parent_path()};
    refused.system_error = error;
    return std::unexpected(refused);
  }
  DirectorySink sink(entry.archive, folder);
  const auto ready = sink.BeginArchive();
  if (!ready) {
    return std::unexpected(ready.error());
  }
  const auto copied = CopyContent(reader, entry, sink);
  if (!copied) {
    return std::unexpected(copied.error());
  }
  // Reached only after the entry has ended well; every earlier return destroys the sink
  // uncommitted.
  if (const auto committed = sink.Commit(); !committed) {
    return std::unexpected(committed.error());
  }
  return folder / platform::PathFromUtf8(entry.name);
}

}  // namespace

std::expected<std::vector<std::filesystem::path>, ArchiveError> ExtractEntries(
    std::span<const ArchiveEntrySource> entries, const std::filesystem::path& directory) {
  const auto checked = CheckAll(entries);
  if (!checked) {
    return std::unexpected(checked.error());
  }
  // The reader moves forward only: the entries of one archive are taken in its order.
  std::vector<std::size_t> order(entries.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  // The position breaks ties, so an entry listed twice keeps its list order.
  std::sort(order.begin(), order.end(), [&](std::size_t first, std::size_t second) {
    return std::tie(entries[first].archive, entries[first].index, first) <
           std::tie(entries[second].archive, entries[second].index, second);
  });
  // Filled by list position, not copying order: for A's entry 3, B's entry 1 and A's entry 1, the
  // order is 2, 0, 1, yet A's entry 3 stays first in the result.
  std::vector<std::filesystem::path> files(entries.size());
  std::optional<EntryContentReader> reader;
  // Points into `entries`, which outlives the loop, so no path is copied.
  const std::filesystem::path* reader_archive = nullptr;
  for (const std::size_t position : order) {
    const ArchiveEntrySource& entry = entries[position];
    // The last test covers an entry listed twice: with the reader at entry 2 and 2 wanted again, 2
    // <= 2 opens the archive afresh, as the reader cannot go back.
    if (!reader || *reader_archive != entry.archive || entry.index <= reader->CurrentEntry()) {
      auto opened = EntryContentReader::Open(entry.archive);
      if (!opened) {
        ArchiveError error = opened.error();
        // Opening concerns the archive alone, so the entry is added here for messages that name
        // it.
        error.entry_index = entry.index;
        error.entry_name = entry.name;
        return std::unexpected(ForCopy(error));
      }
      reader.emplace(std::move(*opened));
      reader_archive = &entry.archive;
    }
    const auto file = CopyEntry(*reader, entry, directory / std::to_string(position + 1));
    if (!file) {
      return std::unexpected(file.error());
    }
    files[position] = *file;
  }
  return files;
}

}  // namespace mod_archive
