// Unpacking into a directory: each entry through a temporary file renamed onto its name.
#include "unpack.h"

#include <optional>
#include <utility>

#include "archive_walk.h"
#include "buffered_writer.h"
#include "temporary_file.h"
#include "utf8_path.h"

namespace {

UnpackError WriteFailed(const std::filesystem::path& file, const std::string& reason) {
  return {UnpackErrorCode::kWriteFailed, UnpackErrorKind::kFailure,
          Utf8FromPath(file) + ": " + reason, file};
}

// The file under the entry's name appears only once it is complete, so a
// failure leaves no half-written file, and a link of that name is replaced
// rather than written through.
class DirectorySink final : public EntrySink {
 public:
  explicit DirectorySink(std::filesystem::path directory) : directory_(std::move(directory)) {}

  std::expected<void, UnpackError> BeginEntry(const EntryHeader& entry) override {
    auto created = TemporaryFile::CreateIn(directory_);
    if (!created) {
      return std::unexpected(WriteFailed(
          directory_, "cannot create a file in this folder: " + created.error().message()));
    }
    temporary_.emplace(std::move(*created));
    writer_.emplace(temporary_->File());
    target_ = directory_ / PathFromUtf8(entry.name);
    return {};
  }

  std::expected<void, UnpackError> WriteData(std::span<const char> data) override {
    const auto written = writer_->Write(data);
    if (!written) {
      return std::unexpected(WriteFailed(target_, "cannot write: " + written.error().message()));
    }
    return {};
  }

  std::expected<void, UnpackError> EndEntry() override {
    const auto flushed = writer_->Flush();
    writer_.reset();
    if (!flushed) {
      return std::unexpected(WriteFailed(target_, "cannot write: " + flushed.error().message()));
    }
    const auto committed = temporary_->Commit(target_, Durability::kCached);
    temporary_.reset();
    if (!committed) {
      return std::unexpected(WriteFailed(target_, "cannot create: " + committed.error().message()));
    }
    return {};
  }

 private:
  std::filesystem::path directory_;
  std::filesystem::path target_;
  std::optional<TemporaryFile> temporary_;
  std::optional<BufferedWriter> writer_;  // writes into temporary_, so it goes first
};

}  // namespace

std::expected<void, UnpackError> UnpackArchive(const std::filesystem::path& archive,
                                               const std::filesystem::path& directory) {
  DirectorySink sink(directory);
  return WalkArchive(archive, sink);
}

UnpackFailure::UnpackFailure(UnpackError error)
    : std::runtime_error(error.message), error_(std::move(error)) {}

// The text arguments are taken by value, as the routine has always taken them.
bool clsFile::Unpack(std::string s_FileName,   // NOLINT(performance-unnecessary-value-param)
                     std::string s_Directory)  // NOLINT(performance-unnecessary-value-param)
{
  const auto unpacked = UnpackArchive(PathFromUtf8(s_FileName), PathFromUtf8(s_Directory));
  if (unpacked) {
    return true;
  }
  if (unpacked.error().kind == UnpackErrorKind::kRefusal) {
    return false;
  }
  throw UnpackFailure(unpacked.error());
}
