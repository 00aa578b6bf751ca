// A batch of whole-file writes: sync all, rename all, then sync each folder once.
#include "platform/whole_file_batch.h"

#include <filesystem>
#include <tuple>
#include <utility>

namespace platform {

std::expected<void, WriteError> WholeFileBatch::Add(WholeFileWriter writer) {
  if (held_.size() >= kMostHeld) {
    if (const auto committed = Commit(); !committed) {
      return committed;
    }
  }
  writer.StartWriteback();
  held_.push_back(std::move(writer));
  return {};
}

std::expected<void, WriteError> WholeFileBatch::Commit() {
  // Each sync finds its file's bytes written already, or waits for the disk with the others.
  for (std::size_t index = 0; index < held_.size(); ++index) {
    if (const auto synced = held_[index].SyncAndClose(); !synced) {
      // The sync's failure is the one to tell: it comes first.
      std::ignore = Publish(index);
      return synced;
    }
  }
  return Publish(held_.size());
}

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
  return result;
}

}  // namespace platform
