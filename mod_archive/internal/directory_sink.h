// Recreates entries of archives as files in one folder.
#pragma once

#include <cstddef>
#include <expected>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "mod_archive/archive_error.h"
#include "mod_archive/internal/archive_reader.h"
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
class DirectorySink {
 public:
  // `archive` is the archive read from, which a refused entry names.
  DirectorySink(std::filesystem::path archive, std::filesystem::path directory);
  DirectorySink(const DirectorySink&) = delete;
  DirectorySink& operator=(const DirectorySink&) = delete;
  ~DirectorySink();

  // The folder must exist, also for an archive without entries.
  [[nodiscard]] std::expected<void, ArchiveError> BeginArchive();
  // For the entries to come, of another archive than the one before.
  void ReadFrom(const std::filesystem::path& archive) { archive_ = archive; }
  [[nodiscard]] std::expected<void, ArchiveError> BeginEntry(const EntryHeader& entry);
  [[nodiscard]] std::expected<void, ArchiveError> WriteData(std::span<const char> data);
  [[nodiscard]] std::expected<void, ArchiveError> EndEntry();
  // Once reading has failed inside an entry: a failed write of the entry being written.
  [[nodiscard]] std::expected<void, ArchiveError> Settle();

  // Gives the finished entries their names, also after a failed or cancelled read: the entries
  // before the one that failed stay, as each would have stayed had it been committed alone. Every
  // archive read from must be closed by then: an entry that replaces one waits for this.
  [[nodiscard]] std::expected<void, ArchiveError> Commit();

  // Before `entry`'s target is looked at: an entry whose name may meet a finished one (the same
  // name, or one that differs in letter case or may be a short name) finds it under its name,
  // as the checks of its name expect.
  [[nodiscard]] std::expected<void, ArchiveError> SettleBefore(const EntryHeader& entry);

  // Where an entry of that name is written.
  [[nodiscard]] std::filesystem::path TargetOf(const EntryHeader& entry) const;

  // Entries ended, whose files stay once committed.
  [[nodiscard]] std::size_t Finished() const { return finished_count_; }

 private:
  struct OpenEntry {
    OpenEntry(platform::WholeFileWriter file, std::filesystem::path name, WriteBehind& behind)
        : output(std::move(file)), writer(output.File(), behind), target(std::move(name)) {}

    platform::WholeFileWriter output;  // its temporary file removed with the entry unless committed
    BufferedWriter writer;             // writes into output, so it is declared after it
    std::filesystem::path target;
  };

  // Whether the finished entry must wait for the archive to be closed before it gets its name.
  [[nodiscard]] bool MustWaitForArchive(const OpenEntry& entry) const;

  std::filesystem::path archive_;
  std::filesystem::path directory_;
  // One writing thread for every entry. The destructor waits for it before entry_'s file closes.
  WriteBehind behind_;
  std::unique_ptr<OpenEntry> entry_;  // the entry begun and not yet ended
  std::string entry_name_;            // entry_'s name, folded to lower case
  platform::WholeFileBatch finished_;
  std::vector<std::string> finished_names_;  // of the entries in finished_, folded to lower case
  // Entries that replace the archive being read, which Windows refuses while it is open, and the
  // later ones of their names, each committed on its own once the archives are closed, in order.
  std::vector<platform::WholeFileWriter> waiting_;
  std::vector<std::string> waiting_names_;  // folded to lower case
  std::size_t finished_count_ = 0;
};

}  // namespace mod_archive
