// First bytes of an entry through the copy of opened entries, of a file straight from its handle.
#include "mod_archive/content_prefix.h"

#include <algorithm>
#include <span>
#include <system_error>
#include <variant>
#include <vector>

#include "mod_archive/internal/opened_entries.h"
#include "mod_archive/internal/read_reports.h"
#include "platform/file_handle.h"

namespace mod_archive {

namespace {

ArchiveError Cancelled(const std::filesystem::path& file) {
  ArchiveError cancelled{ArchiveErrorCode::kCancelled, file};
  cancelled.entry_use = EntryUse::kPreview;
  return cancelled;
}

class PrefixTarget final : public EntryCopyTarget {
 public:
  PrefixTarget(const ArchiveEntrySource& entry, std::uint64_t max_bytes,
               const PackProgress& progress)
      : archive_(entry.archive), wanted_(max_bytes), reports_(progress) {
    prefix_.size = entry.size;
  }

  std::expected<EntryTaken, ArchiveError> BeginEntry(
      const ArchiveEntrySource& /*entry*/, std::size_t /*position*/,
      const ArchiveReader& /*content*/) override {
    return EntryTaken::kTaken;
  }

  std::expected<void, ArchiveError> WriteContent(std::span<const char> data) override {
    prefix_.bytes.append(data.data(), data.size());
    return Read(data.size());
  }

  std::expected<void, ArchiveError> EndEntry() override { return {}; }

  std::expected<void, ArchiveError> ReadPast(std::uint64_t bytes) override { return Read(bytes); }

  std::uint64_t ContentWanted() const override { return wanted_; }

  ContentPrefix Take() { return std::move(prefix_); }

 private:
  std::expected<void, ArchiveError> Read(std::uint64_t bytes) {
    if (reports_.Cancelled(bytes, archive_, prefix_.bytes.size(), wanted_)) {
      return std::unexpected(Cancelled(archive_));
    }
    return {};
  }

  const std::filesystem::path& archive_;
  std::uint64_t wanted_;
  ReadReports reports_;
  ContentPrefix prefix_;
};

ArchiveError FileError(ArchiveErrorCode code, const std::filesystem::path& file,
                       const std::error_code& reason = {}) {
  ArchiveError error{code, file};
  error.system_error = reason;
  return error;
}

}  // namespace

std::expected<ContentPrefix, ArchiveError> ReadEntryPrefix(const ArchiveEntrySource& entry,
                                                           std::uint64_t max_bytes,
                                                           const PackProgress& progress) {
  PrefixTarget target(entry, max_bytes, progress);
  const auto copied =
      CopyOpenedEntries(std::span(&entry, 1), ReadOrder::kAsGiven, EntryUse::kPreview, target);
  if (!copied) {
    return std::unexpected(copied.error());
  }
  return target.Take();
}

std::expected<ContentPrefix, ArchiveError> ReadFilePrefix(const std::filesystem::path& file,
                                                          std::uint64_t max_bytes,
                                                          const PackProgress& progress) {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(file, error);
  if (status.type() == std::filesystem::file_type::not_found) {
    return std::unexpected(FileError(ArchiveErrorCode::kNoSuchFile, file));
  }
  if (error) {
    return std::unexpected(FileError(ArchiveErrorCode::kReadFailed, file, error));
  }
  if (status.type() != std::filesystem::file_type::regular) {
    return std::unexpected(FileError(ArchiveErrorCode::kNotRegularFile, file));
  }
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  if (error) {
    return std::unexpected(FileError(ArchiveErrorCode::kReadFailed, file, error));
  }
  auto opened = platform::FileHandle::OpenForReading(file);
  if (!opened) {
    return std::unexpected(FileError(ArchiveErrorCode::kOpenFailed, file, opened.error()));
  }
  ContentPrefix prefix{{}, size};
  // The size is only what the file had a moment ago: the bytes read are what it holds.
  prefix.bytes.reserve(static_cast<std::size_t>(std::min<std::uint64_t>(max_bytes, size)));
  ReadReports reports(progress);
  std::vector<char> block(std::size_t{64} << 10);
  while (prefix.bytes.size() < max_bytes) {
    const std::size_t wanted = static_cast<std::size_t>(
        std::min<std::uint64_t>(block.size(), max_bytes - prefix.bytes.size()));
    const auto read = opened->ReadSome(std::span(block).first(wanted));
    if (!read) {
      return std::unexpected(FileError(ArchiveErrorCode::kReadFailed, file, read.error()));
    }
    if (*read == 0) {
      break;
    }
    prefix.bytes.append(block.data(), *read);
    if (reports.Cancelled(*read, file, prefix.bytes.size(), max_bytes)) {
      return std::unexpected(Cancelled(file));
    }
  }
  prefix.size = std::max<std::uint64_t>(prefix.size, prefix.bytes.size());
  return prefix;
}

std::expected<ContentPrefix, ArchiveError> ReadSourcePrefix(const PackSource& source,
                                                            std::uint64_t max_bytes,
                                                            const PackProgress& progress) {
  if (const auto* entry = std::get_if<ArchiveEntrySource>(&source)) {
    return ReadEntryPrefix(*entry, max_bytes, progress);
  }
  return ReadFilePrefix(std::get<std::filesystem::path>(source), max_bytes, progress);
}

}  // namespace mod_archive
