// One reader per archive, moved forward to each entry asked for and checked against the listing.
#include "mod_archive/internal/opened_entries.h"

#include <algorithm>
#include <cstddef>
#include <map>
#include <numeric>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "mod_archive/internal/archive_reader.h"
#include "mod_archive/internal/archive_stamp.h"

namespace mod_archive {

namespace {

// Often enough for Cancel to answer at once while entries are read past, rare enough to cost
// nothing.
constexpr std::uint64_t kReadPastStep = std::uint64_t{64} << 10;

// The order in which entries[position] are read.
std::vector<std::size_t> ReadingOrder(std::span<const ArchiveEntrySource> entries,
                                      ReadOrder order) {
  std::vector<std::size_t> positions(entries.size());
  std::iota(positions.begin(), positions.end(), std::size_t{0});
  if (order == ReadOrder::kAsGiven) {
    return positions;
  }
  std::map<std::filesystem::path, std::size_t> first_of_archive;
  for (std::size_t position = 0; position < entries.size(); ++position) {
    first_of_archive.try_emplace(entries[position].archive, position);
  }
  // The position breaks ties, so an entry given twice keeps its given order.
  std::ranges::sort(positions, [&](std::size_t first, std::size_t second) {
    return std::tuple(first_of_archive.at(entries[first].archive), entries[first].index, first) <
           std::tuple(first_of_archive.at(entries[second].archive), entries[second].index, second);
  });
  return positions;
}

// Every archive as it was when its entries were read, before any of it is read now: a stat per
// archive, where a walk of each would cost as much as the copy.
std::expected<void, ArchiveError> CheckStamps(std::span<const ArchiveEntrySource> entries) {
  std::vector<const ArchiveEntrySource*> checked;
  for (const ArchiveEntrySource& entry : entries) {
    if (std::ranges::any_of(checked, [&entry](const ArchiveEntrySource* earlier) {
          return earlier->archive == entry.archive && earlier->stamp == entry.stamp;
        })) {
      continue;
    }
    checked.push_back(&entry);
    if (const auto current = CheckStamp(entry); !current) {
      return current;
    }
  }
  return {};
}

class EntryCopy {
 public:
  EntryCopy(EntryUse use, EntryCopyTarget& target) : use_(use), target_(target) {
    gathered_.reserve(kGathered + 256);
  }

  std::expected<void, ArchiveError> Copy(const ArchiveEntrySource& entry, std::size_t position) {
    const auto reader = ReaderAt(entry);
    if (!reader) {
      return std::unexpected(reader.error());
    }
    const auto taken = target_.BeginEntry(entry, position, **reader);
    if (!taken) {
      return std::unexpected(taken.error());
    }
    if (*taken == EntryTaken::kSkipped) {
      return {};
    }
    // A target that wants the whole entry reads on to its end, where its size is checked.
    const std::uint64_t wanted = target_.ContentWanted();
    const bool whole = wanted >= entry.size;
    std::uint64_t copied = 0;
    gathered_.clear();
    while (whole || copied < wanted) {
      const auto piece = (*reader)->ReadContent();
      if (!piece) {
        if (const auto settled = target_.Settle(); !settled) {
          return settled;
        }
        return std::unexpected(AboutEntry(piece.error(), entry));
      }
      if (piece->empty()) {
        if (copied != entry.size) {
          return std::unexpected(Changed(entry));
        }
        break;
      }
      copied += piece->size();
      if (copied > entry.size) {
        return std::unexpected(Changed(entry));
      }
      const std::size_t kept = copied <= wanted
                                   ? piece->size()
                                   : piece->size() - static_cast<std::size_t>(copied - wanted);
      gathered_.insert(gathered_.end(), piece->begin(),
                       piece->begin() + static_cast<std::ptrdiff_t>(kept));
      if (gathered_.size() >= kGathered) {
        if (const auto written = WriteGathered(); !written) {
          return written;
        }
        if (whole && target_.CopiesTheRest()) {
          return PassContent(**reader, entry, copied);
        }
      }
    }
    if (const auto written = WriteGathered(); !written) {
      return written;
    }
    return target_.EndEntry();
  }

  // The rest of the content, which the target copies itself, read past with the same checks as a
  // copy's; `passed` bytes of it were copied before.
  std::expected<void, ArchiveError> PassContent(ArchiveReader& reader,
                                                const ArchiveEntrySource& entry,
                                                std::uint64_t passed) {
    while (true) {
      const auto skipped = reader.SkipContent(kReadPastStep);
      if (!skipped) {
        if (const auto settled = target_.Settle(); !settled) {
          return settled;
        }
        return std::unexpected(AboutEntry(skipped.error(), entry));
      }
      if (*skipped == 0) {
        break;
      }
      passed += *skipped;
      if (passed > entry.size) {
        return std::unexpected(Changed(entry));
      }
      if (const auto answered = target_.ContentPassed(*skipped); !answered) {
        return answered;
      }
    }
    if (passed != entry.size) {
      return std::unexpected(Changed(entry));
    }
    return target_.EndEntry();
  }

  // The stored chunks hold a few hundred bytes each: gathered into long runs, their bytes reach the
  // target as a file's do, and the archive being written cuts its fresh chunks from one run
  // instead of from two stored chunks at a time.
  static constexpr std::size_t kGathered = std::size_t{64} << 10;

  std::expected<void, ArchiveError> WriteGathered() {
    if (gathered_.empty()) {
      return {};
    }
    const auto written = target_.WriteContent(gathered_);
    gathered_.clear();
    return written;
  }

  // Where the order moves on to another archive, the one before is done with.
  void CloseAllBut(const std::filesystem::path& archive) {
    std::erase_if(readers_, [&](const auto& reader) { return reader.first != archive; });
  }

 private:
  // The reader of `entry`'s archive, standing at the start of the entry's content.
  std::expected<ArchiveReader*, ArchiveError> ReaderAt(const ArchiveEntrySource& entry) {
    auto found = readers_.find(entry.archive);
    if (found != readers_.end() && found->second.Current().index >= entry.index) {
      readers_.erase(found);
      found = readers_.end();
    }
    if (found == readers_.end()) {
      auto opened = ArchiveReader::Open(entry.archive);
      if (!opened) {
        return std::unexpected(AboutEntry(opened.error(), entry));
      }
      found = readers_.emplace(entry.archive, std::move(*opened)).first;
    }
    ArchiveReader& reader = found->second;
    while (reader.Current().index < entry.index) {
      if (const auto passed = ReadPastEntry(reader, entry); !passed) {
        return std::unexpected(passed.error());
      }
      const auto next = reader.NextEntry();
      if (!next) {
        return std::unexpected(AboutEntry(next.error(), entry));
      }
      if (!*next) {
        return std::unexpected(Changed(entry));
      }
    }
    if (reader.Current().name != entry.name) {
      return std::unexpected(Changed(entry));
    }
    return &reader;
  }

  // The rest of the entry where `reader` stands, on the way to `sought`.
  std::expected<void, ArchiveError> ReadPastEntry(ArchiveReader& reader,
                                                  const ArchiveEntrySource& sought) {
    while (true) {
      const auto passed = reader.SkipContent(kReadPastStep);
      if (!passed) {
        return std::unexpected(AboutEntry(passed.error(), sought));
      }
      if (*passed == 0) {
        return {};
      }
      if (const auto answered = target_.ReadPast(*passed); !answered) {
        return answered;
      }
    }
  }

  // What a failure of the archive's means for the entry sought in it. The entry was listed from a
  // whole archive of the same size and time, so the archive holds it unless it changed in place.
  ArchiveError AboutEntry(ArchiveError error, const ArchiveEntrySource& entry) const {
    switch (error.code) {
      case ArchiveErrorCode::kReadFailed:
      case ArchiveErrorCode::kOpenFailed:
        error.entry_index = entry.index;
        error.entry_name = entry.name;
        return ForUse(error);
      case ArchiveErrorCode::kNoSuchFile:
        return ForUse(EntryError(ArchiveErrorCode::kArchiveGone, entry));
      case ArchiveErrorCode::kEntryNameRefused:
        // A name that was always refused here, not one the archive changed to.
        if (error.entry_index == entry.index && error.entry_name == entry.name) {
          return error;
        }
        return Changed(entry);
      default:
        return Changed(entry);
    }
  }

  ArchiveError Changed(const ArchiveEntrySource& entry) const {
    return ForUse(EntryError(ArchiveErrorCode::kArchiveChanged, entry));
  }

  ArchiveError ForUse(ArchiveError error) const {
    error.entry_use = use_;
    return error;
  }

  EntryUse use_;
  EntryCopyTarget& target_;
  std::map<std::filesystem::path, ArchiveReader> readers_;
  std::vector<char> gathered_;
};

}  // namespace

std::expected<void, ArchiveError> CopyOpenedEntries(std::span<const ArchiveEntrySource> entries,
                                                    ReadOrder order, EntryUse use,
                                                    EntryCopyTarget& target) {
  if (auto stamped = CheckStamps(entries); !stamped) {
    stamped.error().entry_use = use;
    return stamped;
  }
  EntryCopy copy(use, target);
  for (const std::size_t position : ReadingOrder(entries, order)) {
    const ArchiveEntrySource& entry = entries[position];
    if (order == ReadOrder::kByArchive) {
      copy.CloseAllBut(entry.archive);
    }
    if (const auto copied = copy.Copy(entry, position); !copied) {
      return copied;
    }
  }
  return {};
}

}  // namespace mod_archive
