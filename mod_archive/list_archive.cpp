// Listing: the archive walk with a sink that only counts.
#include "mod_archive/list_archive.h"

#include <utility>

#include "mod_archive/internal/archive_walk.h"

namespace mod_archive {

namespace {

// Builds a listing from the callbacks of an archive walk: each entry begun adds a record of size
// 0, its data only raises that size, and the list is moved out after the walk.
class ListingSink final : public EntrySink {
 public:
  std::expected<void, ArchiveError> BeginEntry(const EntryHeader& entry) override {
    entries_.push_back({entry.name, 0});
    return {};
  }

  std::expected<void, ArchiveError> WriteData(std::span<const char> data) override {
    // Counts towards the entry begun last, so BeginEntry must come first: back() on an empty
    // vector is undefined.
    entries_.back().size += data.size();
    return {};
  }

  std::expected<void, ArchiveError> EndEntry() override { return {}; }

  std::vector<ArchiveEntry> TakeEntries() { return std::move(entries_); }

 private:
  std::vector<ArchiveEntry> entries_;
};

}  // namespace

std::expected<std::vector<ArchiveEntry>, ArchiveError> ListArchive(
    const std::filesystem::path& archive) {
  ListingSink sink;
  const auto walked = WalkArchive(archive, sink);
  if (!walked) {
    // Entries gathered before the failure go with the sink; no partial list is returned.
    return std::unexpected(walked.error());
  }
  return sink.TakeEntries();
}

}  // namespace mod_archive
