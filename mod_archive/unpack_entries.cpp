// Chosen entries: the archive walk through a sink that passes only them on to the folder's sink.
#include "mod_archive/unpack_entries.h"

#include <algorithm>
#include <map>
#include <optional>
#include <system_error>

#include "mod_archive/internal/archive_walk.h"
#include "mod_archive/internal/archives_walked.h"
#include "mod_archive/internal/directory_sink.h"
#include "platform/long_file_name.h"

namespace mod_archive {

namespace {

// Often enough for Cancel to answer at once, rare enough to cost nothing.
constexpr std::uint64_t kProgressInterval = std::uint64_t{64} << 10;

// An error about a chosen entry, which says that it was being unpacked.
ArchiveError UnpackError(ArchiveError error) {
  error.entry_use = EntryUse::kUnpack;
  return error;
}

ArchiveError UnpackError(ArchiveErrorCode code, const ArchiveEntrySource& entry) {
  return UnpackError(EntryError(code, entry));
}

// Passes the chosen entries on to the folder's sink, each one only once the user has said
// that an existing file of its name may go.
class ChosenEntriesSink final : public EntrySink {
 public:
  ChosenEntriesSink(std::span<const ArchiveEntrySource> entries,
                    const std::filesystem::path& directory, const AskExistingFile& ask,
                    const UnpackProgress& progress)
      : archive_(entries.front().archive),
        folder_(archive_, directory),
        ask_(ask),
        progress_(progress) {
    for (const ArchiveEntrySource& entry : entries) {
      if (chosen_.emplace(entry.index, &entry).second) {
        total_ += entry.size;
      }
    }
    // What the progress names until the first chosen entry is reached.
    target_ = folder_.TargetOf({0, chosen_.begin()->second->name});
  }

  std::expected<void, ArchiveError> BeginArchive() override { return folder_.BeginArchive(); }

  std::expected<void, ArchiveError> BeginEntry(const EntryHeader& entry) override {
    const auto found = chosen_.find(entry.index);
    current_ = found == chosen_.end() ? nullptr : found->second;
    writing_ = false;
    written_ = 0;
    if (current_ == nullptr) {
      return {};
    }
    chosen_.erase(found);
    if (entry.name != current_->name) {
      return std::unexpected(UnpackError(ArchiveErrorCode::kArchiveChanged, *current_));
    }
    target_ = folder_.TargetOf(entry);
    // An entry written before under this name is a file that exists: it is asked about too.
    if (const auto settled = folder_.SettleBefore(entry); !settled) {
      return settled;
    }
    const auto answer = Answer(target_);
    if (answer == ExistingFileAnswer::kCancel) {
      return std::unexpected(ArchiveError{ArchiveErrorCode::kCancelled, target_});
    }
    if (answer == ExistingFileAnswer::kSkip) {
      done_ += current_->size;
      return {};
    }
    writing_ = true;
    return folder_.BeginEntry(entry);
  }

  // The entries read past count for Cancel too: a long one would keep it waiting.
  std::expected<void, ArchiveError> WriteData(std::span<const char> data) override {
    read_ += data.size();
    if (read_ - reported_ >= kProgressInterval && Cancelled()) {
      return std::unexpected(ArchiveError{ArchiveErrorCode::kCancelled, target_});
    }
    if (!writing_) {
      return {};
    }
    written_ += data.size();
    if (written_ > current_->size) {
      return std::unexpected(UnpackError(ArchiveErrorCode::kArchiveChanged, *current_));
    }
    done_ += data.size();
    return folder_.WriteData(data);
  }

  std::expected<void, ArchiveError> EndEntry() override {
    if (!writing_) {
      return {};
    }
    writing_ = false;
    if (written_ != current_->size) {
      return std::unexpected(UnpackError(ArchiveErrorCode::kArchiveChanged, *current_));
    }
    return folder_.EndEntry();
  }

  std::expected<void, ArchiveError> Settle() override { return folder_.Settle(); }

  bool Satisfied() const override { return chosen_.empty(); }

  // The entries written get their names, also after a failure or Cancel.
  [[nodiscard]] std::expected<void, ArchiveError> Commit() { return folder_.Commit(); }

  // The first chosen entry that the walk did not reach: the archive has fewer entries now.
  [[nodiscard]] std::optional<ArchiveError> Missed() const {
    if (chosen_.empty()) {
      return std::nullopt;
    }
    return UnpackError(ArchiveErrorCode::kArchiveChanged, *chosen_.begin()->second);
  }

 private:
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

  bool Cancelled() {
    reported_ = read_;
    return progress_ && progress_(target_, done_, total_) == PackProgressAnswer::kCancel;
  }

  const std::filesystem::path& archive_;
  DirectorySink folder_;
  const AskExistingFile& ask_;
  const UnpackProgress& progress_;
  std::map<int, const ArchiveEntrySource*> chosen_;  // by index, those the walk has yet to reach
  const ArchiveEntrySource* current_ = nullptr;      // the chosen entry being read, if it is one
  std::filesystem::path target_;
  bool writing_ = false;
  bool replace_all_ = false;
  std::uint64_t written_ = 0;   // of the current entry
  std::uint64_t read_ = 0;      // of every entry's content
  std::uint64_t reported_ = 0;  // read_ at the last report
  std::uint64_t done_ = 0;      // of the chosen entries' content, skipped ones included
  std::uint64_t total_ = 0;
};

}  // namespace

std::expected<void, ArchiveError> UnpackEntries(std::span<const ArchiveEntrySource> entries,
                                                const std::filesystem::path& directory,
                                                const AskExistingFile& ask,
                                                const UnpackProgress& progress) {
  if (entries.empty()) {
    return {};
  }
  const auto first = std::ranges::min_element(entries, {}, &ArchiveEntrySource::index);
  // The archive still as it was when `first` was read from it.
  if (const auto unchanged = CheckStamp(*first); !unchanged) {
    return std::unexpected(UnpackError(unchanged.error()));
  }
  ChosenEntriesSink sink(entries, directory, ask, progress);
  const auto walked = WalkArchive(entries.front().archive, sink);
  if (const auto committed = sink.Commit(); !committed) {
    return committed;
  }
  if (!walked) {
    return walked;
  }
  if (const auto missed = sink.Missed()) {
    return std::unexpected(*missed);
  }
  return {};
}

}  // namespace mod_archive
