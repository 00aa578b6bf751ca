// Unpacking into a directory: each entry through a temporary file renamed onto its name.
#include "mod_archive/unpack.h"

#include <memory>
#include <system_error>
#include <utility>

#include "mod_archive/error_text.h"
#include "mod_archive/internal/archive_walk.h"
#include "mod_archive/internal/buffered_writer.h"
#include "platform/utf8_path.h"
#include "platform/whole_file_writer.h"
#include "platform/write_error_text.h"

namespace mod_archive {

namespace {

UnpackError WriteFailed(const std::filesystem::path& file, const std::string& reason) {
  return {UnpackErrorCode::kWriteFailed, UnpackErrorKind::kFailure, file, reason};
}

// Before the first entry, so that an archive without entries is held to it too.
std::expected<void, UnpackError> CheckTargetFolder(const std::filesystem::path& directory) {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(directory, error);
  if (status.type() == std::filesystem::file_type::not_found) {
    return std::unexpected(
        UnpackError{UnpackErrorCode::kFolderMissing, UnpackErrorKind::kFailure, directory,
                    "cannot create a file in this folder: " +
                        std::make_error_code(std::errc::no_such_file_or_directory).message()});
  }
  if (error) {
    return std::unexpected(
        WriteFailed(directory, "cannot create a file in this folder: " + error.message()));
  }
  if (status.type() != std::filesystem::file_type::directory) {
    return std::unexpected(UnpackError{UnpackErrorCode::kNotAFolder, UnpackErrorKind::kFailure,
                                       directory, "not a folder"});
  }
  return {};
}

// The file under the entry's name appears only once it is complete, so a
// failure leaves no half-written file; whatever stands under that name, a link
// included, is replaced rather than written through, so an archive reaches
// nothing outside the folder.
class DirectorySink final : public EntrySink {
 public:
  explicit DirectorySink(std::filesystem::path directory) : directory_(std::move(directory)) {}

  std::expected<void, UnpackError> BeginArchive() override { return CheckTargetFolder(directory_); }

  std::expected<void, UnpackError> BeginEntry(const EntryHeader& entry) override {
    const std::filesystem::path target = directory_ / platform::PathFromUtf8(entry.name);
    auto created = platform::WholeFileWriter::Open(target, platform::ExistingTarget::kReplace);
    if (!created) {
      if (created.error().step == platform::WriteStep::kCreate) {
        return std::unexpected(WriteFailed(directory_, "cannot create a file in this folder: " +
                                                           created.error().reason.message()));
      }
      return std::unexpected(WriteFailed(target, platform::WriteErrorReason(created.error())));
    }
    entry_ = std::make_unique<OpenEntry>(std::move(*created), target);
    return {};
  }

  std::expected<void, UnpackError> WriteData(std::span<const char> data) override {
    const auto written = entry_->writer.Write(data);
    if (!written) {
      return std::unexpected(
          WriteFailed(entry_->target, "cannot write: " + written.error().message()));
    }
    return {};
  }

  std::expected<void, UnpackError> EndEntry() override {
    const std::unique_ptr<OpenEntry> entry = std::move(entry_);
    const auto flushed = entry->writer.Flush();
    if (!flushed) {
      return std::unexpected(
          WriteFailed(entry->target, "cannot write: " + flushed.error().message()));
    }
    const auto committed = entry->output.Commit();
    if (!committed) {
      return std::unexpected(
          WriteFailed(entry->target, platform::WriteErrorReason(committed.error())));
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

  std::filesystem::path directory_;
  std::unique_ptr<OpenEntry> entry_;  // the entry begun and not yet ended
};

}  // namespace

std::expected<void, UnpackError> UnpackArchive(const std::filesystem::path& archive,
                                               const std::filesystem::path& directory) {
  DirectorySink sink(directory);
  return WalkArchive(archive, sink);
}

UnpackFailure::UnpackFailure(UnpackError error)
    : std::runtime_error(UnpackErrorText(error)), error_(std::move(error)) {}

// The text arguments are taken by value, as the routine has always taken them.
bool clsFile::Unpack(std::string s_FileName,   // NOLINT(performance-unnecessary-value-param)
                     std::string s_Directory)  // NOLINT(performance-unnecessary-value-param)
{
  const auto unpacked =
      UnpackArchive(platform::PathFromUtf8(s_FileName), platform::PathFromUtf8(s_Directory));
  if (unpacked) {
    return true;
  }
  if (unpacked.error().kind == UnpackErrorKind::kRefusal) {
    return false;
  }
  throw UnpackFailure(unpacked.error());
}

}  // namespace mod_archive
