// A batch of whole-file writes: sync all, rename all, then sync each folder once.
#include "platform/whole_file_batch.h"

#include <algorithm>
#include <filesystem>
#include <tuple>
#include <utility>

#include "platform/open_files.h"

#ifdef __linux__
#include <sys/vfs.h>
#endif

namespace platform {

namespace {

// tmpfs and ramfs, where a file's bytes are never written anywhere.
bool KeptInMemory([[maybe_unused]] WholeFileWriter& writer) {
#ifdef __linux__
  struct statfs status {};
  if (fstatfs(writer.File().Descriptor(), &status) != 0) {
    return false;
  }
  constexpr unsigned long kTmpfs = 0x01021994;
  constexpr unsigned long kRamfs = 0x858458F6;
  const auto type = static_cast<unsigned long>(status.f_type);
  return type == kTmpfs || type == kRamfs;
#else
  return false;
#endif
}

}  // namespace

WholeFileBatch::WholeFileBatch() : open_at_once_(OpenFilesToHold(2, kSyncsAtOnce)) {}

std::expected<void, WriteError> WholeFileBatch::Add(WholeFileWriter writer) {
  if (held_.size() >= kMostHeld) {
    if (const auto committed = Commit(); !committed) {
      return committed;
    }
  }
  // Here rather than on another thread: handing the request over, a group of files at a time or
  // one by one, made a batch of small files slower, as did syncing each group at once.
  held_.emplace_back(std::move(writer)).StartWriteback();
#ifndef _WIN32
  // Synced now, still before any rename: the batch's files are never all open at once. Windows
  // keeps them open for its one full flush after the others' writing out, and has handles to
  // spare.
  if (held_.size() - synced_ >= open_at_once_) {
    return SyncOrPublish();
  }
#endif
  return {};
}

std::expected<void, WriteError> WholeFileBatch::Commit() {
  if (const auto synced = SyncOrPublish(); !synced) {
    return synced;
  }
  return Publish(held_.size());
}

std::expected<void, WriteError> WholeFileBatch::SyncOrPublish() {
  std::vector<std::expected<void, WriteError>> synced(held_.size());
  SyncTogether(synced);
  synced_ = held_.size();
  const auto failed = std::ranges::find_if(synced, [](const auto& result) { return !result; });
  if (failed != synced.end()) {
    // The sync's failure is the one to tell: it comes first. The files before it get their names.
    std::ignore = Publish(static_cast<std::size_t>(failed - synced.begin()));
    return *failed;
  }
  return {};
}

// Several syncs at a time: each waits for the disk to take its file and to empty its cache, and
// the syncs that wait at once are served by one flush of that cache, where one after another
// they wait once each.
void WholeFileBatch::SyncTogether(std::vector<std::expected<void, WriteError>>& results) {
  const std::size_t count = held_.size() - synced_;
#ifdef _WIN32
  if (count >= 2) {
    if (const internal::FlushBuffersFileEx flush = internal::FlushWithoutDeviceFlush()) {
      WriteOutTogether(flush, results);
      return;
    }
  }
#endif
  // On a file system in memory a sync returns at once, and threads would only cost their start.
  std::size_t index = synced_;
  if (!crew_) {
    if (count < 2 || KeptInMemory(held_[index])) {
      for (; index < held_.size(); ++index) {
        results[index] = held_[index].SyncAndClose();
      }
      return;
    }
    crew_.emplace(std::min(count, open_at_once_) - 1);
  }
  for (; index < held_.size(); ++index) {
    crew_->Post([this, &results, index] { results[index] = held_[index].SyncAndClose(); });
  }
  crew_->Wait();
}

#ifdef _WIN32
// As git's batched fsync on NTFS: each file but the last handed to the disk without a flush of
// its cache, then the last one synced in full, which flushes the cache for them all. Where that
// fails, or a file system takes no such flush, each of the others is synced in full after all.
void WholeFileBatch::WriteOutTogether(internal::FlushBuffersFileEx flush,
                                      std::vector<std::expected<void, WriteError>>& results) {
  const std::size_t last = held_.size() - 1;
  std::vector<char> written_out(last, 0);
  if (!crew_) {
    crew_.emplace(std::min(last, kSyncsAtOnce) - 1);
  }
  for (std::size_t index = 0; index < last; ++index) {
    crew_->Post([this, &written_out, flush, index] {
      written_out[index] = held_[index].WriteOut(flush) ? 1 : 0;
    });
  }
  crew_->Wait();
  results[last] = held_[last].SyncAndClose();
  for (std::size_t index = 0; index < last; ++index) {
    results[index] = written_out[index] != 0 && results[last] ? held_[index].CloseWrittenOut()
                                                              : held_[index].SyncAndClose();
  }
}
#endif

std::expected<void, WriteError> WholeFileBatch::Publish(std::size_t count) {
  std::expected<void, WriteError> result;
  std::size_t renamed = 0;
  for (; renamed < count; ++renamed) {
    if (const auto moved = held_[renamed].RenameOntoTarget(); !moved) {
      result = moved;
      break;
    }
  }
  // The last file renamed in a folder syncs it for all of them.
  for (std::size_t index = renamed; index-- > 0;) {
    const std::filesystem::path folder = held_[index].Target().parent_path();
    bool later_in_folder = false;
    for (std::size_t later = index + 1; later < renamed && !later_in_folder; ++later) {
      later_in_folder = held_[later].Target().parent_path() == folder;
    }
    if (later_in_folder) {
      continue;
    }
    if (const auto synced = held_[index].SyncFolder(); !synced && result) {
      result = synced;
    }
  }
  held_.clear();
  synced_ = 0;
  return result;
}

}  // namespace platform
