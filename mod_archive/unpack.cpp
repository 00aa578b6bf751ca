// Unpacking into a directory: each entry through a temporary file renamed onto its name.
#include "mod_archive/unpack.h"

#include <memory>
#include <system_error>
#include <utility>

#include "mod_archive/internal/archive_walk.h"
#include "mod_archive/internal/buffered_writer.h"
#include "platform/long_file_name.h"
#include "platform/utf8_path.h"
#include "platform/whole_file_writer.h"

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

// The file under the entry's name appears only once it is complete, so a
// failure leaves no half-written file; whatever stands under that name, a link
// included, is replaced rather than written through, so an archive reaches
// nothing outside the folder.
class DirectorySink final : public EntrySink {
 public:
  DirectorySink(std::filesystem::path archive, std::filesystem::path directory)
      : archive_(std::move(archive)), directory_(std::move(directory)) {}

  std::expected<void, ArchiveError> BeginArchive() override {
    return CheckTargetFolder(directory_);
  }

  std::expected<void, ArchiveError> BeginEntry(const EntryHeader& entry) override {
    const std::filesystem::path target = directory_ / platform::PathFromUtf8(entry.name);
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
    entry_ = std::make_unique<OpenEntry>(std::move(*created), target);
    return {};
  }

  std::expected<void, ArchiveError> WriteData(std::span<const char> data) override {
    const auto written = entry_->writer.Write(data);
    if (!written) {
      return std::unexpected(
          WriteFailed(entry_->target, platform::WriteStep::kWrite, written.error()));
    }
    return {};
  }

  std::expected<void, ArchiveError> EndEntry() override {
    const std::unique_ptr<OpenEntry> entry = std::move(entry_);
    const auto flushed = entry->writer.Flush();
    if (!flushed) {
      return std::unexpected(
          WriteFailed(entry->target, platform::WriteStep::kWrite, flushed.error()));
    }
    const auto committed = entry->output.Commit();
    if (!committed) {
      return std::unexpected(
          WriteFailed(entry->target, committed.error().step, committed.error().reason));
    }
    return {};
  }

 private:
  struct OpenEntry {
    OpenEntry(platform::WholeFileWriter file, std::filesystem::path name)
        : output(std::move(file)), writer(output.File()), target(std::move(name)) {}

    platform::WholeFileWriter output;  // its temporary file removed with the entry unless committed
    BufferedWriter writer;             // writes into output, so it is declared after it
    std::filesystem::path target;
  };

  std::filesystem::path archive_;  // what a refused entry names
  std::filesystem::path directory_;
  std::unique_ptr<OpenEntry> entry_;  // the entry begun and not yet ended
};

}  // namespace

std::expected<void, ArchiveError> UnpackArchive(const std::filesystem::path& archive,
                                                const std::filesystem::path& directory) {
  DirectorySink sink(archive, directory);
  return WalkArchive(archive, sink);
}

// The text arguments are taken by value: the routine's interface is fixed, and its callers are
// written against it.
bool clsFile::Unpack(std::string s_FileName,   // NOLINT(performance-unnecessary-value-param)
                     std::string s_Directory)  // NOLINT(performance-unnecessary-value-param)
{
  const auto unpacked =
      UnpackArchive(platform::PathFromUtf8(s_FileName), platform::PathFromUtf8(s_Directory));
  if (unpacked) {
    return true;
  }
  if (UnpackRefuses(unpacked.error().code)) {
    return false;
  }
  throw UnpackFailure(unpacked.error());
}

}  // namespace mod_archive
