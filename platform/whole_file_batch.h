// Many whole-file writes made durable together: one wait for the disk instead of one per file.
#pragma once

#include <cstddef>
#include <expected>
#include <optional>
#include <vector>

#include "platform/internal/thread_crew.h"
#include "platform/whole_file_writer.h"

namespace platform {

// Takes written files and commits them together: every file's bytes synced to the disk first,
// then each renamed onto its target in the order given, then each folder synced once. A crash at
// any moment leaves every target with its old content or its whole new one, and no target gets
// its new name before all the batch's bytes are on the disk. A batch dropped without Commit
// removes every temporary file it holds, as a single writer does; so do the ending signals.
class WholeFileBatch {
 public:
  WholeFileBatch();
  WholeFileBatch(const WholeFileBatch&) = delete;
  WholeFileBatch& operator=(const WholeFileBatch&) = delete;
  ~WholeFileBatch() = default;

  // `writer` holds its whole content. With as many files as kMostHeld held already, those are
  // committed first, so that temporary files stay few; their failure is returned and `writer`
  // is dropped. On POSIX, once OpenAtOnce() files are held open, they are synced together and
  // closed, so that open descriptors stay few: a failure there commits the files before the one
  // that failed, as Commit would, and is returned.
  [[nodiscard]] std::expected<void, WriteError> Add(WholeFileWriter writer);

  // A failure stops the batch at the file it meets: the files added before that one still get
  // their names, durably, and that file and the later ones never appear (their targets keep
  // their old content). Returns the first failure.
  [[nodiscard]] std::expected<void, WriteError> Commit();

  [[nodiscard]] std::size_t Held() const { return held_.size(); }
  // The most files the batch holds open at once, from the limit of open files: kSyncsAtOnce
  // under the usual limits.
  [[nodiscard]] std::size_t OpenAtOnce() const { return open_at_once_; }

  // Every entry of a mod archive, whose count is one byte: an unpack is one batch, its folder
  // synced once (two batches of 128 asked the disk for a few more flushes). Each held file keeps
  // a place among the temporary files that the ending signals remove; on POSIX a synced file
  // holds no descriptor, and the files of a folder share one of it.
  static constexpr std::size_t kMostHeld = 255;
  static_assert(kMostHeld < kMostRegisteredFiles, "every held file is removed on a signal");

 private:
  // Syncs waiting at once are served by one flush of the disk's cache, which the block layer
  // issues for all the flushes pending when it starts: for 255 files of 4 KiB on ext4, 8 at once
  // cost 75 flushes, 32 at once 27, and 128 at once 24, whose threads cost more time than that
  // saved (bench/batch_flushes.cpp).
  static constexpr std::size_t kSyncsAtOnce = 32;

  // Syncs and closes every held file not synced yet, their results in `results`.
  void SyncTogether(std::vector<std::expected<void, WriteError>>& results);
#ifdef _WIN32
  void WriteOutTogether(internal::FlushBuffersFileEx flush,
                        std::vector<std::expected<void, WriteError>>& results);
#endif
  // Syncs the held files not synced yet; where one fails, publishes the files before it.
  [[nodiscard]] std::expected<void, WriteError> SyncOrPublish();
  // Renames the first `count` files, syncs their folders, and drops the rest.
  [[nodiscard]] std::expected<void, WriteError> Publish(std::size_t count);

  std::vector<WholeFileWriter> held_;
  std::size_t synced_ = 0;  // the first held files, on the disk and closed
  std::size_t open_at_once_;
  // Started at the first sync of more than one file and kept for the next ones. Its tasks run
  // only within Add and Commit, so no file is moved or dropped while a task uses it.
  std::optional<ThreadCrew> crew_;
};

}  // namespace platform
