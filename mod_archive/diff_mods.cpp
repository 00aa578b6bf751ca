// Comparing mods: both sides hashed entry by entry at once, then matched by folded name.
#include "mod_archive/diff_mods.h"

#include <algorithm>
#include <future>
#include <map>
#include <span>
#include <string_view>
#include <system_error>
#include <utility>

#include "mod_archive/folder_files.h"
#include "mod_archive/internal/buffered_reader.h"
#include "mod_archive/internal/checked_archive_walk.h"
#include "mod_archive/internal/name_case.h"
#include "mod_archive/internal/sha256.h"
#include "platform/file_handle.h"

namespace mod_archive {

namespace {

struct Side {
  ModForm form = ModForm::kArchive;
  std::vector<ModEntry> entries;  // in the archive's order, or the folder's
};

class HashingSink final : public EntryContentSink {
 public:
  void BeginEntry(const EntryHeader& entry) override {
    current_ = {entry.name, 0, entry.index, {}};
  }
  void Content(std::span<const char> bytes) override { sha_.Update(bytes); }
  void EndEntry(std::uint64_t size) override {
    current_.size = size;
    current_.sha256 = sha_.Finish();
    entries_.push_back(std::move(current_));
  }

  [[nodiscard]] std::vector<ModEntry> TakeEntries() { return std::move(entries_); }

 private:
  Sha256 sha_;
  ModEntry current_;
  std::vector<ModEntry> entries_;
};

std::expected<Side, ArchiveError> ReadArchiveSide(const std::filesystem::path& archive) {
  HashingSink sink;
  // Without progress nothing is cancelled, so the use is never told.
  const auto walked = WalkCheckedArchive(archive, {}, EntryUse::kList, &sink);
  if (!walked) {
    return std::unexpected(walked.error());
  }
  return Side{ModForm::kArchive, sink.TakeEntries()};
}

ArchiveError WithReason(ArchiveErrorCode code, const std::filesystem::path& file,
                        const std::error_code& reason) {
  ArchiveError error{code, file};
  error.system_error = reason;
  return error;
}

std::expected<ModEntry, ArchiveError> HashFile(const FolderFile& file, std::span<char> buffer,
                                               Sha256& sha) {
  auto opened = platform::FileHandle::OpenForReading(file.path);
  if (!opened) {
    return std::unexpected(WithReason(ArchiveErrorCode::kOpenFailed, file.path, opened.error()));
  }
  ModEntry entry{file.name, 0, 0, {}};
  while (true) {
    const auto read = opened->ReadSome(buffer);
    if (!read) {
      return std::unexpected(WithReason(ArchiveErrorCode::kReadFailed, file.path, read.error()));
    }
    if (*read == 0) {
      break;
    }
    sha.Update(buffer.first(*read));
    entry.size += *read;
  }
  entry.sha256 = sha.Finish();
  return entry;
}

std::expected<Side, ArchiveError> ReadFolderSide(const std::filesystem::path& folder) {
  const auto files = FolderFiles(folder);
  if (!files) {
    return std::unexpected(files.error());
  }
  Side side{ModForm::kFolder, {}};
  side.entries.reserve(files->size());
  std::vector<char> buffer(kReadBlockSize);
  Sha256 sha;
  for (const FolderFile& file : *files) {
    auto entry = HashFile(file, buffer, sha);
    if (!entry) {
      return std::unexpected(entry.error());
    }
    side.entries.push_back(std::move(*entry));
  }
  return side;
}

std::expected<Side, ArchiveError> ReadSide(const std::filesystem::path& mod) {
  std::error_code error;
  if (std::filesystem::is_directory(mod, error)) {
    return ReadFolderSide(mod);
  }
  return ReadArchiveSide(mod);
}

// By folded name, the entry that stands for the name: the last of that name.
std::map<std::string, const ModEntry*> StandingEntries(const Side& side) {
  std::map<std::string, const ModEntry*> standing;
  for (const ModEntry& entry : side.entries) {
    standing.insert_or_assign(FoldedName(entry.name), &entry);
  }
  return standing;
}

bool SameContent(const ModEntry& a, const ModEntry& b) {
  return a.size == b.size && a.sha256 == b.sha256;
}

using EntryPair = std::pair<const ModEntry*, const ModEntry*>;

// `unchanged` in A's order: those outside the longest run that keeps its order in B, the earliest
// in A among equally long runs.
std::vector<EntryPair> MovedEntries(std::vector<EntryPair> unchanged) {
  std::ranges::sort(unchanged, {}, [](const EntryPair& pair) { return pair.first->position; });
  const std::size_t count = unchanged.size();
  // run[i]: the longest run in B's order that starts with entry i.
  std::vector<std::size_t> run(count, 1);
  for (std::size_t index = count; index-- > 0;) {
    for (std::size_t later = index + 1; later < count; ++later) {
      if (unchanged[later].second->position > unchanged[index].second->position) {
        run[index] = std::max(run[index], run[later] + 1);
      }
    }
  }
  std::size_t wanted = count == 0 ? 0 : *std::ranges::max_element(run);
  int last_kept = 0;
  std::vector<EntryPair> moved;
  for (std::size_t index = 0; index < count; ++index) {
    const int position = unchanged[index].second->position;
    if (wanted > 0 && run[index] == wanted && position > last_kept) {
      last_kept = position;
      --wanted;
    } else {
      moved.push_back(unchanged[index]);
    }
  }
  return moved;
}

// A's for kRemoved, which has only A's entry; B's for the others, which all have B's.
std::string_view NameOf(const ModDifference& difference) {
  const std::optional<ModEntry>& entry =
      difference.kind == DifferenceKind::kRemoved ? difference.a : difference.b;
  return entry ? std::string_view(entry->name) : std::string_view();
}

ModComparison Compare(const Side& a, const Side& b) {
  ModComparison comparison{a.form, b.form, {}};
  const std::map<std::string, const ModEntry*> in_a = StandingEntries(a);
  const std::map<std::string, const ModEntry*> in_b = StandingEntries(b);
  std::vector<EntryPair> unchanged;
  for (const auto& [folded, entry] : in_a) {
    const auto other = in_b.find(folded);
    if (other == in_b.end()) {
      comparison.differences.push_back({DifferenceKind::kRemoved, *entry, std::nullopt});
      continue;
    }
    const ModEntry& b_entry = *other->second;
    if (entry->name != b_entry.name) {
      comparison.differences.push_back({DifferenceKind::kRenamed, *entry, b_entry});
    }
    if (!SameContent(*entry, b_entry)) {
      comparison.differences.push_back({DifferenceKind::kChanged, *entry, b_entry});
    } else {
      unchanged.emplace_back(entry, &b_entry);
    }
  }
  for (const auto& [folded, entry] : in_b) {
    if (!in_a.contains(folded)) {
      comparison.differences.push_back({DifferenceKind::kAdded, std::nullopt, *entry});
    }
  }
  if (a.form == ModForm::kArchive && b.form == ModForm::kArchive) {
    for (const auto& [a_entry, b_entry] : MovedEntries(std::move(unchanged))) {
      comparison.differences.push_back({DifferenceKind::kMoved, *a_entry, *b_entry});
    }
  }
  std::ranges::sort(comparison.differences,
                    [](const ModDifference& first, const ModDifference& second) {
                      if (first.kind != second.kind) {
                        return first.kind < second.kind;
                      }
                      return NameComesBefore(NameOf(first), NameOf(second));
                    });
  return comparison;
}

}  // namespace

std::expected<ModComparison, ArchiveError> DiffMods(const std::filesystem::path& a,
                                                    const std::filesystem::path& b) {
  // Hashing a side keeps a processor busy, and the sides may lie on two disks: read at once, they
  // take the time of the longer one.
  std::future<std::expected<Side, ArchiveError>> read_b =
      std::async(std::launch::async, [&b] { return ReadSide(b); });
  const std::expected<Side, ArchiveError> side_a = ReadSide(a);
  const std::expected<Side, ArchiveError> side_b = read_b.get();
  if (!side_a) {
    return std::unexpected(side_a.error());
  }
  if (!side_b) {
    return std::unexpected(side_b.error());
  }
  return Compare(*side_a, *side_b);
}

}  // namespace mod_archive
