// Recreates entries of archives as files in one folder.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <expected>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "mod_archive/archive_error.h"
#include "mod_archive/internal/archive_reader.h"
#include "mod_archive/internal/buffered_writer.h"
#include "mod_archive/internal/write_behind.h"
#include "platform/internal/thread_crew.h"
#include "platform/whole_file_batch.h"
#include "platform/whole_file_writer.h"

namespace mod_archive {

// Who copies the rest of an entry's content into its file.
enum class EntryCopier : std::uint8_t {
  kCaller,  // the caller, through WriteData
  kCrew,    // a writer of the sink's crew, which reads it from the archive itself; the caller only
            // passes over it, so that its checks are made, and then ends the entry
};

// The file under the entry's name appears only once it is complete, so a
// failure leaves no half-written file; whatever stands under that name, a link
// included, is replaced rather than written through, so an archive reaches
// nothing outside the folder. Finished entries wait in a batch and get their
// names together at Commit, after one wait for the disk; a sink dropped
// without Commit leaves none of them.
//
// Large entries are written on a crew of writers, each filling and starting the writeback of files
// of its own, while the caller reads on: one thread's reading of the archive outruns any one
// thread's writing of files. Whatever thread wrote them, the entries reach the batch in archive
// order, and a failure is the one that came first in that order, as if every file had been
// written in turn: the entries before it get their names, it and the later ones never appear.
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
  // `content`, where given, stands at the start of the entry's content, and stands after each
  // piece handed to WriteData when it is called: past the first kWrittenHereUpTo bytes, while the
  // crew has room, the rest of the entry goes to a writer of the crew. Also the first failure of
  // an entry before this one, written on the crew.
  [[nodiscard]] std::expected<void, ArchiveError> BeginEntry(const EntryHeader& entry,
                                                             const ArchiveReader* content = nullptr);
  // kCrew once the rest of the entry has gone to the crew.
  [[nodiscard]] std::expected<EntryCopier, ArchiveError> WriteData(std::span<const char> data);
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

  // The most entries the crew has held at once, being written or waiting for a writer: never
  // more than twice its writers, whatever the entries' sizes, so that memory stays flat (each
  // writer holds one block to read and one to write; a waiting entry has touched none).
  [[nodiscard]] std::size_t MostEntriesOnCrew() const;

  // Writers of the crew: one fewer than the processors to run on, up to this; none on one
  // processor, where every entry is written by the caller as it reads.
  static constexpr std::size_t kMostWriters = 8;
  // The first bytes of every entry are written by the caller, and a smaller entry whole: handing
  // it to a writer cost more than writing it. 255 entries of 4 KiB took four times as long on
  // the crew from a fresh process, where starting the threads and waking one for each entry cost
  // more than the entries' writing.
  static constexpr std::uint64_t kWrittenHereUpTo = std::uint64_t{64} << 10;
  // Entries not yet in the batch, each written one with its file open: under a low limit of open
  // files fewer (platform::OpenFilesToHold), so that they and the batch's open files fit in it.
  static constexpr std::size_t kMostWaiting = 4 * kMostWriters;

 private:
  struct OpenEntry {
    OpenEntry(platform::WholeFileWriter file, std::filesystem::path name, WriteBehind& behind)
        : output(std::move(file)), writer(output.File(), behind), target(std::move(name)) {}

    platform::WholeFileWriter output;  // its temporary file removed with the entry unless committed
    BufferedWriter writer;             // writes into output, so it is declared after it
    std::filesystem::path target;
  };

  // An entry on its way to the batch, in archive order: written here, or on the crew.
  struct Slot {
    explicit Slot(std::filesystem::path name) : target(std::move(name)) {}

    std::filesystem::path target;
    std::optional<ArchiveReader> content;           // for the crew's writer, which takes it
    // Once written whole; for the crew's writer, with the first part of the content in it.
  std::optional<platform::WholeFileWriter> file;
    // The writer's own failure: creating the file or writing it.
    std::optional<ArchiveError> failure;
    // The writer's reading of an archive that the caller's reading found whole: it changed since.
    std::optional<ArchiveError> read_failure;
    bool done = false;   // the writer is through with it; under mutex_ while on the crew
    bool ended = false;  // the caller passed over its whole content and ended it
    bool waits_for_archive = false;
    std::atomic<bool> abandoned{false};  // its writer may stop: the entry will never appear
  };

  [[nodiscard]] bool HasRoomOnCrew();
  // The rest of the entry being written here, to a writer of the crew.
  [[nodiscard]] std::expected<void, ArchiveError> HandRestToCrew();
  // Until the first entry not yet in the batch is written.
  void WaitForFirst();
  void CopyOnCrew(Slot& slot);
  void Done(Slot& slot);
  // The written entries at the front, to the batch or to the archive's wait; the first failure.
  [[nodiscard]] std::expected<void, ArchiveError> MoveWritten();
  // Every writer of the crew through with its entry; an entry not ended is dropped.
  void WaitForCrew();
  // Whether the finished entry must wait for the archive to be closed before it gets its name.
  [[nodiscard]] bool MustWaitForArchive(const std::filesystem::path& target) const;

  std::filesystem::path archive_;
  std::filesystem::path directory_;
  // One writing thread for every entry the caller writes. The destructor waits for it before
  // entry_'s file closes.
  WriteBehind behind_;
  std::unique_ptr<OpenEntry> entry_;  // the entry begun here and not yet ended
  // Where entry_'s content is read, while its rest may go to the crew.
  const ArchiveReader* content_ = nullptr;
  std::uint64_t written_here_ = 0;  // of entry_'s content
  Slot* on_crew_ = nullptr;           // the entry begun on the crew and not yet ended
  std::string entry_name_;            // the entry begun, its name folded to lower case
  platform::WholeFileBatch finished_;
  // Of the entries ended since the last commit, folded to lower case.
  std::vector<std::string> finished_names_;
  // Entries that replace the archive being read, which Windows refuses while it is open, and the
  // later ones of their names, each committed on its own once the archives are closed, in order.
  std::vector<platform::WholeFileWriter> waiting_;
  std::vector<std::string> waiting_names_;  // folded to lower case
  std::size_t finished_count_ = 0;
  // The first failure in archive order, once every entry before it was passed to the batch.
  std::optional<ArchiveError> failure_;

  std::deque<std::unique_ptr<Slot>> slots_;  // not yet in the batch, in archive order
  std::size_t most_waiting_;                 // kMostWaiting, or fewer under a low limit
  std::size_t writers_;
  mutable std::mutex mutex_;  // over the slots' `done` and the counts below
  std::size_t busy_ = 0;      // entries on the crew
  std::size_t most_busy_ = 0;
  std::condition_variable slot_done_;
  const Slot* first_waited_ = nullptr;
  // Started at the first entry given to it; last, so that its tasks end before what they use.
  std::optional<platform::ThreadCrew> crew_;
};

}  // namespace mod_archive
