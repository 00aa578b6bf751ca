// Opening an archive: the signature read from its first bytes, the entries from one reading.
#include "mod_archive/archive_entries.h"

#include <array>
#include <string_view>

#include "mod_archive/internal/archive_format.h"
#include "mod_archive/internal/archive_reader.h"
#include "mod_archive/internal/archive_stamp.h"
#include "mod_archive/internal/read_reports.h"
#include "platform/file_handle.h"

namespace mod_archive {

namespace {

class ListingProgress {
 public:
  ListingProgress(const std::filesystem::path& archive, std::uint64_t size,
                  const PackProgress& progress)
      : archive_(archive), size_(size), progress_(progress) {}

  [[nodiscard]] bool Cancelled(std::uint64_t offset) const {
    return progress_ && progress_(archive_, offset, size_) == PackProgressAnswer::kCancel;
  }

 private:
  const std::filesystem::path& archive_;
  std::uint64_t size_;
  const PackProgress& progress_;
};

ArchiveError Cancelled(const std::filesystem::path& archive) {
  ArchiveError error{ArchiveErrorCode::kCancelled, archive};
  error.entry_use = EntryUse::kList;
  return error;
}

// The content of the entry where `reader` stands: its size.
std::expected<std::uint64_t, ArchiveError> PassContent(ArchiveReader& reader,
                                                       const ListingProgress& progress) {
  std::uint64_t size = 0;
  while (true) {
    const auto passed = reader.SkipContent(kProgressInterval);
    if (!passed) {
      return std::unexpected(passed.error());
    }
    if (*passed == 0) {
      return size;
    }
    size += *passed;
    if (progress.Cancelled(reader.Offset())) {
      return std::unexpected(Cancelled(reader.Archive()));
    }
  }
}

}  // namespace

// Tells whether a file starts with the archive signature, and turns an archive's listing into
// entry sources that carry the archive's path, its stamp and a position counted from 1.
// HasArchiveSignature answers false for whatever goes wrong, while ReadArchiveEntries hands the
// reason on as an ArchiveError.
bool HasArchiveSignature(const std::filesystem::path& file) {
  std::error_code error;
  // A pipe or a device could block the read.
  if (!std::filesystem::is_regular_file(file, error)) {
    return false;
  }
  auto opened = platform::FileHandle::OpenForReading(file);
  if (!opened) {
    return false;
  }
  std::array<char, kSignature.size()> start{};
  std::size_t filled = 0;
  // A read may give fewer bytes than asked for, so each one continues behind those already filled.
  // Zero bytes before the array is full means the file is shorter than the signature.
  while (filled < start.size()) {
    const auto read = opened->ReadSome(std::span<char>(start).subspan(filled));
    if (!read || *read == 0) {
      return false;
    }
    filled += *read;
  }
  return std::string_view(start.data(), start.size()) == kSignature;
}

std::expected<std::vector<ArchiveEntrySource>, ArchiveError> ReadArchiveEntries(
    const std::filesystem::path& archive, const PackProgress& progress) {
  const auto stamp = StampOf(archive);
  auto reader = ArchiveReader::Open(archive);
  if (!reader) {
    return std::unexpected(reader.error());
  }
  if (!stamp) {
    ArchiveError error{ArchiveErrorCode::kReadFailed, archive};
    error.system_error = stamp.error();
    return std::unexpected(error);
  }
  const ListingProgress listing(archive, stamp->size, progress);
  std::vector<ArchiveEntrySource> entries;
  entries.reserve(static_cast<std::size_t>(reader->EntryCount()));
  while (true) {
    const auto next = reader->NextEntry();
    if (!next) {
      return std::unexpected(next.error());
    }
    if (!*next) {
      return entries;
    }
    const auto size = PassContent(*reader, listing);
    if (!size) {
      return std::unexpected(size.error());
    }
    entries.push_back({archive, *stamp, reader->Current().index, reader->Current().name, *size});
  }
}

}  // namespace mod_archive
