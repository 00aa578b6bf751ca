// Entries copied from their archives, each into a folder of its own through the unpacker's sink.
#include "mod_archive/extract_entries.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <utility>

#include "mod_archive/internal/directory_sink.h"
#include "mod_archive/internal/opened_entries.h"
#include "mod_archive/internal/read_reports.h"
#include "platform/utf8_path.h"

namespace mod_archive {

namespace {

class DragFolders final : public EntryCopyTarget {
 public:
  DragFolders(std::span<const ArchiveEntrySource> entries, const std::filesystem::path& directory,
              const ExtractProgress& progress)
      : directory_(directory), reports_(progress), files_(entries.size()) {
    for (const ArchiveEntrySource& entry : entries) {
      total_ += entry.size;
    }
  }

  std::expected<EntryTaken, ArchiveError> BeginEntry(
      const ArchiveEntrySource& entry, std::size_t position,
      const ArchiveReader& /*content*/) override {
    const std::filesystem::path folder = directory_ / std::to_string(position + 1);
    std::error_code error;
    std::filesystem::create_directory(folder, error);
    if (error) {
      ArchiveError refused{ArchiveErrorCode::kCannotCreateInFolder, directory_};
      refused.system_error = error;
      return std::unexpected(refused);
    }
    sink_ = std::make_unique<DirectorySink>(entry.archive, folder);
    if (const auto ready = sink_->BeginArchive(); !ready) {
      return std::unexpected(ready.error());
    }
    const EntryHeader header{entry.index, entry.name};
    if (const auto begun = sink_->BeginEntry(header); !begun) {
      return std::unexpected(begun.error());
    }
    file_ = sink_->TargetOf(header);
    position_ = position;
    return EntryTaken::kTaken;
  }

  std::expected<void, ArchiveError> WriteContent(std::span<const char> data) override {
    done_ += data.size();
    if (const auto answered = Read(data.size()); !answered) {
      return answered;
    }
    // Without a reader given at its beginning, the entry is written here whole.
    if (const auto written = sink_->WriteData(data); !written) {
      return std::unexpected(written.error());
    }
    return {};
  }

  // The entry's archive is still open, but its file is in a new folder of its own.
  std::expected<void, ArchiveError> EndEntry() override {
    if (const auto ended = sink_->EndEntry(); !ended) {
      return ended;
    }
    if (const auto committed = sink_->Commit(); !committed) {
      return committed;
    }
    sink_.reset();
    files_[position_] = file_;
    return {};
  }

  std::expected<void, ArchiveError> ReadPast(std::uint64_t bytes) override { return Read(bytes); }

  std::expected<void, ArchiveError> Settle() override {
    return sink_ ? sink_->Settle() : std::expected<void, ArchiveError>{};
  }

  std::vector<std::filesystem::path> TakeFiles() { return std::move(files_); }

 private:
  std::expected<void, ArchiveError> Read(std::uint64_t bytes) {
    if (reports_.Cancelled(bytes, file_, done_, total_)) {
      ArchiveError cancelled{ArchiveErrorCode::kCancelled, directory_};
      cancelled.entry_use = EntryUse::kCopyOut;
      return std::unexpected(cancelled);
    }
    return {};
  }

  const std::filesystem::path& directory_;
  ReadReports reports_;
  std::vector<std::filesystem::path> files_;  // by position in the entries
  std::unique_ptr<DirectorySink> sink_;       // of the entry being copied
  std::filesystem::path file_;                // the file being written, or the last one
  std::size_t position_ = 0;
  std::uint64_t done_ = 0;  // of the entries copied
  std::uint64_t total_ = 0;
};

}  // namespace

std::expected<std::vector<std::filesystem::path>, ArchiveError> ExtractEntries(
    std::span<const ArchiveEntrySource> entries, const std::filesystem::path& directory,
    const ExtractProgress& progress) {
  DragFolders folders(entries, directory, progress);
  const auto copied =
      CopyOpenedEntries(entries, ReadOrder::kByArchive, EntryUse::kCopyOut, folders);
  if (!copied) {
    return std::unexpected(copied.error());
  }
  return folders.TakeFiles();
}

}  // namespace mod_archive
