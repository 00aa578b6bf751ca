// An entry sink that recreates each entry as a file in one folder.
#pragma once

#include <expected>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "mod_archive/archive_error.h"
#include "mod_archive/internal/archive_walk.h"
#include "mod_archive/internal/buffered_writer.h"
#include "mod_archive/internal/write_behind.h"
#include "platform/whole_file_batch.h"
#include "platform/whole_file_writer.h"

namespace mod_archive {

// The file under the entry's name appears only once it is complete, so a
// failure leaves no half-written file; whatever stands under that name, a link
// included, is replaced rather than written through, so an archive reaches
// nothing outside the folder. Finished entries wait in a batch and get their
// names together at Commit, after one wait for the disk; a sink dropped
// without Commit leaves none of them.
class DirectorySink final : public EntrySink {
 public:
  // `archive` is what a refused entry names.
  DirectorySink(std::filesystem::path archive, std::filesystem::path directory);
  ~DirectorySink() override;

  // The folder must exist, also for an archive without entries.
  std::expected<void, ArchiveError> BeginArchive() override;
  std::expected<void, ArchiveError> BeginEntry(const EntryHeader& entry) override;
  std::expected<void, ArchiveError> WriteData(std::span<const char> data) override;
  std::expected<void, ArchiveError> EndEntry() override;
  // A failed write of the entry being written.
  std::expected<void, ArchiveError> Settle() override;

  // Gives the finished entries their names, also after a failed or cancelled walk: the entries
  // before the one that failed stay, as each would have stayed had it been committed alone.
  [[nodiscard]] std::expected<void, ArchiveError> Commit();

  // Before `entry`'s target is looked at: an entry whose name may meet a finished one (the same
  // name, or one that differs in letter case or may be a short name) finds it under its name,
  // as the checks of its name expect.
  [[nodiscard]] std::expected<void, ArchiveError> SettleBefore(const EntryHeader& entry);

  // Where an entry of that name is written.
  [[nodiscard]] std::filesystem::path TargetOf(const EntryHeader& entry) const;

 private:
  struct OpenEntry {
    OpenEntry(platform::WholeFileWriter file, std::filesystem::path name, WriteBehind& behind)
        : output(std::move(file)), writer(output.File(), behind), target(std::move(name)) {}

    platform::WholeFileWriter output;  // its temporary file removed with the entry unless committed
    BufferedWriter writer;             // writes into output, so it is declared after it
    std::filesystem::path target;
  };

  std::filesystem::path archive_;
  std::filesystem::path directory_;
  // One writing thread for every entry. The destructor waits for it before entry_'s file closes.
  WriteBehind behind_;
  std::unique_ptr<OpenEntry> entry_;  // the entry begun and not yet ended
  std::string entry_name_;            // entry_'s name, folded to lower case
  platform::WholeFileBatch finished_;
  std::vector<std::string> finished_names_;  // of the entries in finished_, folded to lower case
};

}  // namespace mod_archive
