// Unpacking into a directory: each entry through a temporary file renamed onto its name.
#include "mod_archive/unpack.h"

#include <optional>
#include <system_error>
#include <utility>

#include "mod_archive/internal/archive_reader.h"
#include "mod_archive/internal/directory_sink.h"
#include "mod_archive/internal/read_reports.h"
#include "platform/utf8_path.h"

namespace mod_archive {

namespace {

class ArchiveUnpack {
 public:
  ArchiveUnpack(ArchiveReader& reader, DirectorySink& folder,
                const std::filesystem::path& directory, const UnpackProgress& progress)
      : reader_(reader), folder_(folder), directory_(directory), progress_(progress) {
    std::error_code error;
    size_ = std::filesystem::file_size(reader.Archive(), error);
  }

  std::expected<void, ArchiveError> Run() {
    while (true) {
      const auto next = reader_.NextEntry();
      if (!next) {
        return std::unexpected(next.error());
      }
      if (!*next) {
        return {};
      }
      if (const auto entry = CopyEntry(); !entry) {
        return entry;
      }
    }
  }

 private:
  std::expected<void, ArchiveError> CopyEntry() {
    if (const auto begun = folder_.BeginEntry(reader_.Current(), &reader_); !begun) {
      return begun;
    }
    target_ = folder_.TargetOf(reader_.Current());
    while (true) {
      const auto piece = reader_.ReadContent();
      if (!piece) {
        if (const auto settled = folder_.Settle(); !settled) {
          return settled;
        }
        return std::unexpected(piece.error());
      }
      if (piece->empty()) {
        return folder_.EndEntry();
      }
      const auto written = folder_.WriteData(*piece);
      if (!written) {
        return std::unexpected(written.error());
      }
      if (*written == EntryCopier::kCrew) {
        return PassEntry();
      }
      if (reader_.Offset() - reported_ >= kProgressInterval && Cancelled()) {
        return std::unexpected(CancelledError());
      }
    }
  }

  // The crew copies the rest of the content; its structure is checked here, in turn, as the copy
  // would.
  std::expected<void, ArchiveError> PassEntry() {
    while (true) {
      const auto passed = reader_.SkipContent(kProgressInterval);
      if (!passed) {
        if (const auto settled = folder_.Settle(); !settled) {
          return settled;
        }
        return std::unexpected(passed.error());
      }
      if (*passed == 0) {
        return folder_.EndEntry();
      }
      if (reader_.Offset() - reported_ >= kProgressInterval && Cancelled()) {
        return std::unexpected(CancelledError());
      }
    }
  }

  ArchiveError CancelledError() const {
    ArchiveError cancelled{ArchiveErrorCode::kCancelled, directory_};
    cancelled.entry_use = EntryUse::kUnpack;
    cancelled.kept_count = folder_.Finished();
    return cancelled;
  }

  bool Cancelled() {
    reported_ = reader_.Offset();
    return progress_ && progress_(target_, reported_, size_) == PackProgressAnswer::kCancel;
  }

  ArchiveReader& reader_;
  DirectorySink& folder_;
  const std::filesystem::path& directory_;
  const UnpackProgress& progress_;
  std::filesystem::path target_;
  std::uint64_t size_ = 0;
  std::uint64_t reported_ = 0;
};

}  // namespace

std::expected<void, ArchiveError> UnpackArchive(const std::filesystem::path& archive,
                                                const std::filesystem::path& directory,
                                                const UnpackProgress& progress) {
  std::optional<ArchiveReader> reader;
  if (auto opened = ArchiveReader::Open(archive); opened) {
    reader.emplace(std::move(*opened));
  } else {
    return std::unexpected(opened.error());
  }
  DirectorySink folder(archive, directory);
  if (const auto ready = folder.BeginArchive(); !ready) {
    return ready;
  }
  const auto unpacked = ArchiveUnpack(*reader, folder, directory, progress).Run();
  // Closed before the entries get their names: one of them may replace the archive.
  reader.reset();
  // A failure in committing concerns an entry before the one where reading failed.
  if (const auto committed = folder.Commit(); !committed) {
    return committed;
  }
  return unpacked;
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
