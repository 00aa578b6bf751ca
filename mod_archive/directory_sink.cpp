// Each entry through a temporary file in the folder, renamed onto its name once complete.
#include "mod_archive/internal/directory_sink.h"

#include <algorithm>
#include <string_view>
#include <system_error>
#include <tuple>
#include <utility>

#include "platform/long_file_name.h"
#include "platform/same_file.h"
#include "platform/utf8_path.h"

namespace mod_archive {

namespace {

ArchiveError WriteFailed(const std::filesystem::path& file, platform::WriteStep step,
                         const std::error_code& reason) {
  ArchiveError error{ArchiveErrorCode::kWriteFailed, file};
  error.write_step = step;
  error.system_error = reason;
  return error;
}

ArchiveError CannotCreateIn(const std::filesystem::path& directory, const std::error_code& reason) {
  ArchiveError error{ArchiveErrorCode::kCannotCreateInFolder, directory};
  error.system_error = reason;
  return error;
}

// Before the first entry, so that an archive without entries is held to it too.
std::expected<void, ArchiveError> CheckTargetFolder(const std::filesystem::path& directory) {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(directory, error);
  if (status.type() == std::filesystem::file_type::not_found) {
    return std::unexpected(ArchiveError{ArchiveErrorCode::kFolderMissing, directory});
  }
  if (error) {
    return std::unexpected(CannotCreateIn(directory, error));
  }
  if (status.type() != std::filesystem::file_type::directory) {
    return std::unexpected(ArchiveError{ArchiveErrorCode::kNotAFolder, directory});
  }
  return {};
}

std::string FoldedCase(std::string_view name) {
  std::string folded(name);
  std::ranges::transform(folded, folded.begin(), [](char character) {
    return character >= 'A' && character <= 'Z' ? static_cast<char>(character - 'A' + 'a')
                                                : character;
  });
  return folded;
}

// Windows' short names hold a tilde ("LONGNA~1.TXT"); folders that ignore letter case exist on
// every system.
bool MayMeet(const std::string& folded_name, const std::vector<std::string>& finished) {
  return folded_name.find('~') != std::string::npos ||
         std::ranges::find(finished, folded_name) != finished.end();
}

}  // namespace

DirectorySink::DirectorySink(std::filesystem::path archive, std::filesystem::path directory)
    : archive_(std::move(archive)), directory_(std::move(directory)) {}

DirectorySink::~DirectorySink() {
  // The entry being written is abandoned, and its file goes: no write may still be on its way.
  std::ignore = behind_.Drain();
}

std::expected<void, ArchiveError> DirectorySink::BeginArchive() {
  return CheckTargetFolder(directory_);
}

std::expected<void, ArchiveError> DirectorySink::BeginEntry(const EntryHeader& entry) {
  if (const auto settled = SettleBefore(entry); !settled) {
    return settled;
  }
  const std::filesystem::path target = TargetOf(entry);
  // Replacing through a short name would destroy a file that the archive never named.
  if (!platform::NamesExistingFileByItsLongName(target)) {
    ArchiveError error{ArchiveErrorCode::kEntryNameRefused, archive_};
    error.entry_index = entry.index;
    error.entry_name = entry.name;
    error.name_refusal = EntryNameRefusal::kOtherFilesShortName;
    return std::unexpected(error);
  }
  auto created = platform::WholeFileWriter::Open(target, platform::ExistingTarget::kReplace);
  if (!created) {
    // The temporary file goes in the folder, so the folder is what refuses it.
    if (created.error().step == platform::WriteStep::kCreate) {
      return std::unexpected(CannotCreateIn(directory_, created.error().reason));
    }
    return std::unexpected(WriteFailed(target, created.error().step, created.error().reason));
  }
  entry_ = std::make_unique<OpenEntry>(std::move(*created), target, behind_);
  entry_name_ = FoldedCase(entry.name);
  return {};
}

std::expected<void, ArchiveError> DirectorySink::WriteData(std::span<const char> data) {
  const auto written = entry_->writer.Write(data);
  if (!written) {
    return std::unexpected(
        WriteFailed(entry_->target, platform::WriteStep::kWrite, written.error()));
  }
  return {};
}

std::expected<void, ArchiveError> DirectorySink::EndEntry() {
  const std::unique_ptr<OpenEntry> entry = std::move(entry_);
  const auto flushed = entry->writer.Flush();
  if (!flushed) {
    return std::unexpected(
        WriteFailed(entry->target, platform::WriteStep::kWrite, flushed.error()));
  }
  if (MustWaitForArchive(*entry)) {
    waiting_.push_back(std::move(entry->output));
    waiting_names_.push_back(std::move(entry_name_));
    ++finished_count_;
    return {};
  }
  const auto added = finished_.Add(std::move(entry->output));
  if (!added) {
    finished_names_.clear();
    return std::unexpected(
        WriteFailed(added.error().file, added.error().step, added.error().reason));
  }
  // The batch commits the files it held when it was full.
  if (finished_.Held() == 1) {
    finished_names_.clear();
  }
  finished_names_.push_back(std::move(entry_name_));
  ++finished_count_;
  return {};
}

// The batch may commit while the archive is still read, and Windows cannot replace an open file.
// A later entry of a waiting one's name waits too, so that the later one still wins.
bool DirectorySink::MustWaitForArchive(const OpenEntry& entry) const {
  return std::ranges::find(waiting_names_, entry_name_) != waiting_names_.end() ||
         platform::IsSameFile(entry.target, archive_);
}

std::expected<void, ArchiveError> DirectorySink::Settle() {
  const auto drained = behind_.Drain();
  if (!drained && entry_) {
    return std::unexpected(
        WriteFailed(entry_->target, platform::WriteStep::kWrite, drained.error()));
  }
  return {};
}

std::expected<void, ArchiveError> DirectorySink::Commit() {
  finished_names_.clear();
  const auto committed = finished_.Commit();
  if (!committed) {
    waiting_.clear();
    return std::unexpected(
        WriteFailed(committed.error().file, committed.error().step, committed.error().reason));
  }
  // Each on its own, as it came: few, and only for an archive that holds its own name.
  std::vector<platform::WholeFileWriter> waiting = std::move(waiting_);
  waiting_.clear();
  waiting_names_.clear();
  for (platform::WholeFileWriter& writer : waiting) {
    if (const auto replaced = writer.Commit(); !replaced) {
      return std::unexpected(
          WriteFailed(replaced.error().file, replaced.error().step, replaced.error().reason));
    }
  }
  return {};
}

std::expected<void, ArchiveError> DirectorySink::SettleBefore(const EntryHeader& entry) {
  // A waiting entry needs no commit here: its name is the archive's, whose file stands under it.
  if (finished_.Held() == 0 || !MayMeet(FoldedCase(entry.name), finished_names_)) {
    return {};
  }
  return Commit();
}

std::filesystem::path DirectorySink::TargetOf(const EntryHeader& entry) const {
  return directory_ / platform::PathFromUtf8(entry.name);
}

}  // namespace mod_archive
