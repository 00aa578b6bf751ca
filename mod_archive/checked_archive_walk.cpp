// The checked walk: the reader's structure and host rules, then the Windows names on every system.
#include "mod_archive/internal/checked_archive_walk.h"

#include <optional>
#include <system_error>
#include <utility>

#include "mod_archive/internal/entry_name.h"
#include "mod_archive/internal/read_reports.h"
#include "mod_archive/internal/windows1252.h"

namespace mod_archive {

namespace {

class CheckedWalk {
 public:
  CheckedWalk(ArchiveReader& reader, const PackProgress& progress, EntryUse use,
              EntryContentSink* sink)
      : reader_(reader), progress_(progress), use_(use), sink_(sink) {
    std::error_code error;
    size_ = std::filesystem::file_size(reader.Archive(), error);
  }

  std::expected<TestedArchive, ArchiveError> Run() {
    TestedArchive tested;
    while (true) {
      const auto next = reader_.NextEntry();
      if (!next) {
        return std::unexpected(next.error());
      }
      if (!*next) {
        return tested;
      }
      if (const auto creatable = CheckCreatableOnWindows(); !creatable) {
        return std::unexpected(creatable.error());
      }
      if (sink_ != nullptr) {
        sink_->BeginEntry(reader_.Current());
      }
      const auto size = sink_ != nullptr ? ReadContent() : PassContent();
      if (!size) {
        return std::unexpected(size.error());
      }
      if (sink_ != nullptr) {
        sink_->EndEntry(*size);
      }
      ++tested.entry_count;
      tested.total_size += *size;
    }
  }

 private:
  // The reader holds names to the host's rules; the game's are Windows', wherever the test runs.
  std::expected<void, ArchiveError> CheckCreatableOnWindows() const {
    const EntryHeader& entry = reader_.Current();
    const auto stored = Windows1252FromUtf8(entry.name);
    const auto creatable =
        stored ? CheckWindowsName(*stored) : std::expected<void, EntryNameRefusal>();
    if (creatable) {
      return {};
    }
    ArchiveError error{ArchiveErrorCode::kEntryNameRefused, reader_.Archive()};
    error.entry_index = entry.index;
    error.entry_name = entry.name;
    error.name_refusal = creatable.error();
    return std::unexpected(error);
  }

  std::expected<std::uint64_t, ArchiveError> PassContent() {
    std::uint64_t size = 0;
    while (true) {
      const auto passed = reader_.SkipContent(kProgressInterval);
      if (!passed) {
        return std::unexpected(passed.error());
      }
      if (*passed == 0) {
        return size;
      }
      size += *passed;
      if (reader_.Offset() - reported_ >= kProgressInterval && Cancelled()) {
        return std::unexpected(CancelledError());
      }
    }
  }

  std::expected<std::uint64_t, ArchiveError> ReadContent() {
    std::uint64_t size = 0;
    while (true) {
      const auto piece = reader_.ReadContent();
      if (!piece) {
        return std::unexpected(piece.error());
      }
      if (piece->empty()) {
        return size;
      }
      sink_->Content(*piece);
      size += piece->size();
      if (reader_.Offset() - reported_ >= kProgressInterval && Cancelled()) {
        return std::unexpected(CancelledError());
      }
    }
  }

  bool Cancelled() {
    reported_ = reader_.Offset();
    return progress_ &&
           progress_(reader_.Archive(), reported_, size_) == PackProgressAnswer::kCancel;
  }

  ArchiveError CancelledError() const {
    ArchiveError error{ArchiveErrorCode::kCancelled, reader_.Archive()};
    error.entry_use = use_;
    return error;
  }

  ArchiveReader& reader_;
  const PackProgress& progress_;
  EntryUse use_;
  EntryContentSink* sink_;
  std::uint64_t size_ = 0;
  std::uint64_t reported_ = 0;
};

}  // namespace

std::expected<TestedArchive, ArchiveError> WalkCheckedArchive(const std::filesystem::path& archive,
                                                              const PackProgress& progress,
                                                              EntryUse use,
                                                              EntryContentSink* sink) {
  auto reader = ArchiveReader::Open(archive);
  if (!reader) {
    return std::unexpected(reader.error());
  }
  return CheckedWalk(*reader, progress, use, sink).Run();
}

}  // namespace mod_archive
