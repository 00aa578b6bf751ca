// Chosen entries: copied from their archives to the folder, each asked about before it replaces
// a file.
#include "mod_archive/unpack_entries.h"

#include <algorithm>
#include <system_error>
#include <vector>

#include "mod_archive/internal/directory_sink.h"
#include "mod_archive/internal/opened_entries.h"
#include "mod_archive/internal/read_reports.h"
#include "platform/long_file_name.h"

namespace mod_archive {

namespace {

// Passes the chosen entries on to the folder's sink, each one only once the user has said
// that an existing file of its name may go.
class FolderTarget final : public EntryCopyTarget {
 public:
  FolderTarget(std::span<const ArchiveEntrySource> entries, const std::filesystem::path& directory,
               const AskExistingFile& ask, const UnpackProgress& progress)
      : folder_(entries.front().archive, directory),
        directory_(directory),
        ask_(ask),
        reports_(progress),
        target_(FirstTarget(entries)) {
    for (const ArchiveEntrySource& entry : entries) {
      total_ += entry.size;
    }
  }

  std::expected<EntryTaken, ArchiveError> BeginEntry(const ArchiveEntrySource& entry,
                                                     std::size_t /*position*/) override {
    if (!folder_checked_) {
      if (const auto ready = folder_.BeginArchive(); !ready) {
        return std::unexpected(ready.error());
      }
      folder_checked_ = true;
    }
    folder_.ReadFrom(entry.archive);
    const EntryHeader header{entry.index, entry.name};
    target_ = folder_.TargetOf(header);
    // An entry written before under this name is a file that exists: it is asked about too.
    if (const auto settled = folder_.SettleBefore(header); !settled) {
      return std::unexpected(settled.error());
    }
    const auto answer = Answer(target_);
    if (answer == ExistingFileAnswer::kCancel) {
      return std::unexpected(Cancelled());
    }
    if (answer == ExistingFileAnswer::kSkip) {
      done_ += entry.size;
      return EntryTaken::kSkipped;
    }
    if (const auto begun = folder_.BeginEntry(header); !begun) {
      return std::unexpected(begun.error());
    }
    return EntryTaken::kTaken;
  }

  std::expected<void, ArchiveError> WriteContent(std::span<const char> data) override {
    done_ += data.size();
    if (const auto answered = Read(data.size()); !answered) {
      return answered;
    }
    return folder_.WriteData(data);
  }

  std::expected<void, ArchiveError> EndEntry() override { return folder_.EndEntry(); }

  // The entries read past count for Cancel too: a long one would keep it waiting.
  std::expected<void, ArchiveError> ReadPast(std::uint64_t bytes) override { return Read(bytes); }

  std::expected<void, ArchiveError> Settle() override { return folder_.Settle(); }

  // The entries written get their names, also after a failure or Cancel.
  [[nodiscard]] std::expected<void, ArchiveError> Commit() { return folder_.Commit(); }

 private:
  std::expected<void, ArchiveError> Read(std::uint64_t bytes) {
    if (reports_.Cancelled(bytes, target_, done_, total_)) {
      return std::unexpected(Cancelled());
    }
    return {};
  }

  // What the progress names until the first chosen entry is reached: the first of the first
  // archive, in its order.
  std::filesystem::path FirstTarget(std::span<const ArchiveEntrySource> entries) const {
    const ArchiveEntrySource* first = &entries.front();
    for (const ArchiveEntrySource& entry : entries) {
      if (entry.archive == first->archive && entry.index < first->index) {
        first = &entry;
      }
    }
    return folder_.TargetOf({0, first->name});
  }

  ExistingFileAnswer Answer(const std::filesystem::path& target) {
    std::error_code error;
    // A name that reaches another file through its short name is the folder sink's to refuse.
    if (replace_all_ || !std::filesystem::exists(std::filesystem::symlink_status(target, error)) ||
        !platform::NamesExistingFileByItsLongName(target)) {
      return ExistingFileAnswer::kReplace;
    }
    const ExistingFileAnswer answer = ask_(target);
    replace_all_ = answer == ExistingFileAnswer::kReplaceAll;
    return answer;
  }

  ArchiveError Cancelled() const {
    ArchiveError error{ArchiveErrorCode::kCancelled, directory_};
    error.entry_use = EntryUse::kUnpack;
    error.kept_count = folder_.Finished();
    return error;
  }

  DirectorySink folder_;
  const std::filesystem::path& directory_;
  const AskExistingFile& ask_;
  ReadReports reports_;
  std::filesystem::path target_;
  bool folder_checked_ = false;
  bool replace_all_ = false;
  std::uint64_t done_ = 0;  // of the chosen entries' content, skipped ones included
  std::uint64_t total_ = 0;
};

// An entry given twice would only be asked about a second time, as the file it has just become.
std::vector<ArchiveEntrySource> EachOnce(std::span<const ArchiveEntrySource> entries) {
  std::vector<ArchiveEntrySource> unique;
  unique.reserve(entries.size());
  for (const ArchiveEntrySource& entry : entries) {
    if (std::ranges::find(unique, entry) == unique.end()) {
      unique.push_back(entry);
    }
  }
  return unique;
}

}  // namespace

std::expected<void, ArchiveError> UnpackEntries(std::span<const ArchiveEntrySource> entries,
                                                const std::filesystem::path& directory,
                                                const AskExistingFile& ask,
                                                const UnpackProgress& progress) {
  if (entries.empty()) {
    return {};
  }
  const std::vector<ArchiveEntrySource> chosen = EachOnce(entries);
  FolderTarget target(chosen, directory, ask, progress);
  const auto copied = CopyOpenedEntries(chosen, ReadOrder::kByArchive, EntryUse::kUnpack, target);
  // Every archive is closed by now, so an entry may replace one.
  if (const auto committed = target.Commit(); !committed) {
    return committed;
  }
  return copied;
}

}  // namespace mod_archive
