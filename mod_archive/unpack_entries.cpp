// Chosen entries: copied from their archives to the folder, each asked about before it replaces
// a file, and counted for the window's status line.
#include "mod_archive/unpack_entries.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "mod_archive/internal/directory_sink.h"
#include "mod_archive/internal/entry_name.h"
#include "mod_archive/internal/kept_both_name.h"
#include "mod_archive/internal/opened_entries.h"
#include "mod_archive/internal/read_reports.h"
#include "platform/long_file_name.h"

namespace mod_archive {

namespace {

// What the user sees of the file that stands under an entry's name.
ExistingFileQuestion QuestionAbout(const std::filesystem::path& target,
                                   const ArchiveEntrySource& entry) {
  ExistingFileQuestion question{target, std::nullopt, std::nullopt, entry};
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(target, error);
  if (std::filesystem::is_regular_file(status)) {
    if (const std::uintmax_t size = std::filesystem::file_size(target, error); !error) {
      question.target_size = size;
    }
  }
  if (std::filesystem::exists(status)) {
    if (const auto modified = std::filesystem::last_write_time(target, error); !error) {
      question.target_modified = modified;
    }
  }
  return question;
}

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
                                                     std::size_t /*position*/,
                                                     const ArchiveReader& content) override {
    if (!folder_checked_) {
      if (const auto ready = folder_.BeginArchive(); !ready) {
        return std::unexpected(ready.error());
      }
      folder_checked_ = true;
    }
    folder_.ReadFrom(entry.archive);
    EntryHeader header{entry.index, entry.name};
    target_ = folder_.TargetOf(header);
    // An entry written before under this name is a file that exists: it is asked about too.
    if (const auto settled = folder_.SettleBefore(header); !settled) {
      return std::unexpected(settled.error());
    }
    switch (Answer(entry)) {
      case ExistingFileAnswer::kCancel:
        return std::unexpected(Cancelled());
      case ExistingFileAnswer::kSkip:
      case ExistingFileAnswer::kSkipAll:
        done_ += entry.size;
        ++skipped_;
        return EntryTaken::kSkipped;
      case ExistingFileAnswer::kKeepBoth: {
        auto beside = FreeNameBeside(entry);
        if (!beside) {
          return std::unexpected(beside.error());
        }
        header.name = std::move(*beside);
        target_ = folder_.TargetOf(header);
        keeping_both_ = true;
        break;
      }
      case ExistingFileAnswer::kReplace:
      case ExistingFileAnswer::kReplaceAll:
        break;
    }
    if (const auto begun = folder_.BeginEntry(header, &content); !begun) {
      return std::unexpected(begun.error());
    }
    rest_on_crew_ = false;
    return EntryTaken::kTaken;
  }

  std::expected<void, ArchiveError> WriteContent(std::span<const char> data) override {
    done_ += data.size();
    if (const auto answered = Read(data.size()); !answered) {
      return answered;
    }
    const auto written = folder_.WriteData(data);
    if (!written) {
      return std::unexpected(written.error());
    }
    rest_on_crew_ = *written == EntryCopier::kCrew;
    return {};
  }

  bool CopiesTheRest() const override { return rest_on_crew_; }

  std::expected<void, ArchiveError> EndEntry() override {
    if (const auto ended = folder_.EndEntry(); !ended) {
      return ended;
    }
    kept_both_ += std::exchange(keeping_both_, false) ? 1 : 0;
    return {};
  }

  std::expected<void, ArchiveError> ContentPassed(std::uint64_t bytes) override {
    done_ += bytes;
    return Read(bytes);
  }

  // The entries read past count for Cancel too: a long one would keep it waiting.
  std::expected<void, ArchiveError> ReadPast(std::uint64_t bytes) override { return Read(bytes); }

  std::expected<void, ArchiveError> Settle() override { return folder_.Settle(); }

  // The entries written get their names, also after a failure or Cancel.
  [[nodiscard]] std::expected<void, ArchiveError> Commit() { return folder_.Commit(); }

  [[nodiscard]] UnpackOutcome Outcome() const {
    return {.written = folder_.Finished(), .skipped = skipped_, .kept_both = kept_both_};
  }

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

  ExistingFileAnswer Answer(const ArchiveEntrySource& entry) {
    std::error_code error;
    // A name that reaches another file through its short name is the folder sink's to refuse.
    if (!std::filesystem::exists(std::filesystem::symlink_status(target_, error)) ||
        !platform::NamesExistingFileByItsLongName(target_)) {
      return ExistingFileAnswer::kReplace;
    }
    if (answer_for_the_rest_) {
      return *answer_for_the_rest_;
    }
    const ExistingFileAnswer answer = ask_(QuestionAbout(target_, entry));
    if (answer == ExistingFileAnswer::kReplaceAll || answer == ExistingFileAnswer::kSkipAll) {
      answer_for_the_rest_ = answer;
    }
    return answer;
  }

  // The first KeptBothName that names neither a file of the folder nor an entry written before in
  // this unpack, as the entry's own name was held to the host's rules.
  std::expected<std::string, ArchiveError> FreeNameBeside(const ArchiveEntrySource& entry) {
    for (int number = 2; number < std::numeric_limits<int>::max(); ++number) {
      std::optional<std::string> name = KeptBothName(entry.name, number, kHostNameRules);
      if (!name) {
        break;
      }
      const EntryHeader header{entry.index, *name};
      // An entry written before waits in the batch for its name: given it now, it shows here.
      if (const auto settled = folder_.SettleBefore(header); !settled) {
        return std::unexpected(settled.error());
      }
      std::error_code error;
      if (!std::filesystem::exists(
              std::filesystem::symlink_status(folder_.TargetOf(header), error))) {
        return std::move(*name);
      }
    }
    // Not for a name that passed the host's rules: its numbered names pass them too.
    ArchiveError error{ArchiveErrorCode::kEntryNameRefused, entry.archive};
    error.entry_index = entry.index;
    error.entry_name = entry.name;
    error.name_refusal = EntryNameRefusal::kTooLongHere;
    error.name_length = entry.name.size();
    return std::unexpected(error);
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
  // After Replace all or Skip all: for every later existing file, without asking.
  std::optional<ExistingFileAnswer> answer_for_the_rest_;
  bool keeping_both_ = false;  // the entry begun goes beside an existing file
  bool rest_on_crew_ = false;  // the entry begun is written on by the folder's crew
  std::size_t skipped_ = 0;
  std::size_t kept_both_ = 0;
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

std::expected<UnpackOutcome, ArchiveError> UnpackEntries(
    std::span<const ArchiveEntrySource> entries, const std::filesystem::path& directory,
    const AskExistingFile& ask, const UnpackProgress& progress) {
  if (entries.empty()) {
    return UnpackOutcome{};
  }
  const std::vector<ArchiveEntrySource> chosen = EachOnce(entries);
  FolderTarget target(chosen, directory, ask, progress);
  const auto copied = CopyOpenedEntries(chosen, ReadOrder::kByArchive, EntryUse::kUnpack, target);
  // Every archive is closed by now, so an entry may replace one.
  if (const auto committed = target.Commit(); !committed) {
    return std::unexpected(committed.error());
  }
  if (!copied) {
    return std::unexpected(copied.error());
  }
  return target.Outcome();
}

}  // namespace mod_archive
