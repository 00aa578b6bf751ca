// Pack: every source checked, then the archive written to a temporary file and renamed into place.
#include "mod_archive/pack.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "mod_archive/internal/archive_format.h"
#include "mod_archive/internal/chunking.h"
#include "mod_archive/internal/opened_entries.h"
#include "mod_archive/internal/pack_sources.h"
#include "mod_archive/internal/packed_blocks.h"
#include "mod_archive/internal/read_reports.h"
#include "platform/whole_file_writer.h"

namespace mod_archive {

namespace {

ArchiveError Failed(ArchiveErrorCode code, const std::filesystem::path& file,
                    const std::error_code& reason) {
  ArchiveError error{code, file};
  error.system_error = reason;
  return error;
}

ArchiveError ArchiveWriteFailed(const std::filesystem::path& archive,
                                const platform::WriteError& failure) {
  ArchiveError error = Failed(ArchiveErrorCode::kWriteFailed, archive, failure.reason);
  error.write_step = failure.step;
  return error;
}

class ProgressReport {
 public:
  ProgressReport(const PackProgress& progress, std::uint64_t total)
      : progress_(progress), total_(total) {}

  void Add(std::uint64_t bytes) { done_ += bytes; }

  // Asks the caller only when enough has happened since the last time.
  [[nodiscard]] bool Cancelled(const std::filesystem::path& source) {
    return done_ - reported_ >= kProgressInterval && CancelledNow(source);
  }

  // Asks the caller at once, so that a new source shows without delay.
  [[nodiscard]] bool CancelledNow(const std::filesystem::path& source) {
    if (!progress_) {
      return false;
    }
    reported_ = done_;
    return progress_(source, done_, total_) == PackProgressAnswer::kCancel;
  }

 private:
  const PackProgress& progress_;
  std::uint64_t total_;
  std::uint64_t done_ = 0;
  std::uint64_t reported_ = 0;
};

class ArchiveWriter {
 public:
  ArchiveWriter(const std::filesystem::path& archive, platform::FileHandle& file,
                RandomSource& random, ProgressReport& progress)
      : archive_(archive), blocks_(archive, file), random_(random), progress_(progress) {}

  std::expected<void, ArchiveError> WriteHeader(std::size_t entry_count) {
    if (const auto signature = blocks_.Write(kSignature); !signature) {
      return signature;
    }
    return blocks_.WriteByte(static_cast<std::uint8_t>(entry_count));
  }

  // A listed file: its chunks drawn here, in turn, and read and framed on the crew.
  std::expected<void, ArchiveError> WriteFile(const CheckedSource& source) {
    if (progress_.CancelledNow(source.path)) {
      return std::unexpected(Cancelled());
    }
    auto opened = platform::FileHandle::OpenForReading(source.path);
    if (!opened) {
      return std::unexpected(Failed(ArchiveErrorCode::kReadFailed, source.path, opened.error()));
    }
    const auto file = std::make_shared<PackedFile>(std::move(*opened), source);
    if (const auto named = PutName(source.name); !named) {
      return named;
    }
    std::uint64_t offset = 0;
    while (true) {
      const Chunk chunk = NextChunk(source.size - offset, random_);
      const std::size_t count = std::size_t{chunk.length_byte} + 1;
      if (const auto laid = blocks_.Chunk(file, offset, chunk); !laid) {
        return laid;
      }
      offset += count;
      progress_.Add(count);
      if (progress_.Cancelled(source.path)) {
        return std::unexpected(Cancelled());
      }
      if (chunk.continuation == 0) {
        return {};
      }
    }
  }

  // An entry of an opened archive, whose content comes in pieces as its archive is read, the
  // stored chunks': each piece cut into the entry's fresh chunks, exactly as a file of that
  // content would be.
  std::expected<void, ArchiveError> BeginEntryContent(const CheckedSource& source) {
    if (progress_.CancelledNow(source.path)) {
      return std::unexpected(Cancelled());
    }
    entry_ = &source;
    remaining_ = source.size;
    chunk_size_ = 0;
    filled_ = 0;
    return PutName(source.name);
  }

  std::expected<void, ArchiveError> AddContent(std::span<const char> data) {
    while (!data.empty()) {
      if (chunk_size_ == 0) {
        chunk_ = NextChunk(remaining_, random_);
        chunk_size_ = std::size_t{chunk_.length_byte} + 1;
        filled_ = 0;
        // A chunk that lies whole in the piece goes in one write, as a file's chunk does.
        if (data.size() >= chunk_size_) {
          const std::size_t size = chunk_size_;
          const auto put = blocks_.WriteFramed(chunk_.length_byte, data.first(size),
                                               chunk_.continuation);
          if (!put) {
            return put;
          }
          data = data.subspan(size);
          if (const auto ended = EndChunk(); !ended) {
            return ended;
          }
          continue;
        }
        if (const auto length = blocks_.WriteByte(chunk_.length_byte); !length) {
          return length;
        }
      }
      // A chunk across the pieces goes in parts, straight from each piece.
      const std::size_t taken = std::min(chunk_size_ - filled_, data.size());
      if (const auto part = blocks_.Write(data.first(taken)); !part) {
        return part;
      }
      filled_ += taken;
      data = data.subspan(taken);
      if (filled_ == chunk_size_) {
        if (const auto end = blocks_.WriteByte(chunk_.continuation); !end) {
          return end;
        }
        if (const auto ended = EndChunk(); !ended) {
          return ended;
        }
      }
    }
    return {};
  }

  std::expected<void, ArchiveError> Finish() { return blocks_.Finish(); }

  // After any failure: a failure of earlier bytes, met meanwhile by the crew or the writer, is
  // the failure to tell, as it would have come first had every byte been read and written in
  // turn.
  ArchiveError FirstFailure(const ArchiveError& failure) { return blocks_.FirstFailure(failure); }

  ArchiveError Cancelled() const { return {ArchiveErrorCode::kCancelled, archive_}; }

 private:
  std::expected<void, ArchiveError> PutName(const std::string& name) {
    if (const auto length = blocks_.WriteByte(static_cast<std::uint8_t>(name.size())); !length) {
      return length;
    }
    return blocks_.Write(name);
  }

  // The chunk of AddContent, once it is written whole.
  std::expected<void, ArchiveError> EndChunk() {
    remaining_ -= chunk_size_;
    progress_.Add(chunk_size_);
    chunk_size_ = 0;
    filled_ = 0;
    if (progress_.Cancelled(entry_->path)) {
      return std::unexpected(Cancelled());
    }
    return {};
  }

  const std::filesystem::path& archive_;
  PackedBlocks blocks_;
  RandomSource& random_;
  ProgressReport& progress_;
  // The entry of AddContent: its bytes not yet in chunks, and the chunk being filled.
  const CheckedSource* entry_ = nullptr;
  std::uint64_t remaining_ = 0;
  Chunk chunk_{0, 0};
  std::size_t chunk_size_ = 0;  // 0 between chunks
  std::size_t filled_ = 0;      // data bytes of chunk_ written
};

// The archive being written as the target of the opened entries: the listed files between them
// are written as their turn comes.
class NewArchiveTarget final : public EntryCopyTarget {
 public:
  NewArchiveTarget(ArchiveWriter& writer, const std::vector<CheckedSource>& sources,
                   std::vector<std::size_t> positions_of_entries)
      : writer_(writer), sources_(sources), positions_(std::move(positions_of_entries)) {}

  std::expected<EntryTaken, ArchiveError> BeginEntry(
      const ArchiveEntrySource& /*entry*/, std::size_t position,
      const ArchiveReader& /*content*/) override {
    const std::size_t listed = positions_[position];
    if (const auto files = WriteFilesBefore(listed); !files) {
      return std::unexpected(files.error());
    }
    next_ = listed + 1;
    if (const auto begun = writer_.BeginEntryContent(sources_[listed]); !begun) {
      return std::unexpected(begun.error());
    }
    return EntryTaken::kTaken;
  }

  std::expected<void, ArchiveError> WriteContent(std::span<const char> data) override {
    return writer_.AddContent(data);
  }

  std::expected<void, ArchiveError> EndEntry() override { return {}; }

  // The listed files that come before the source at `listed`, or after the last entry.
  std::expected<void, ArchiveError> WriteFilesBefore(std::size_t listed) {
    for (; next_ < listed; ++next_) {
      if (const auto written = writer_.WriteFile(sources_[next_]); !written) {
        return written;
      }
    }
    return {};
  }

 private:
  ArchiveWriter& writer_;
  const std::vector<CheckedSource>& sources_;
  std::vector<std::size_t> positions_;  // in sources_, of each opened entry
  std::size_t next_ = 0;                // the first source not yet written
};

std::uint64_t TotalSize(const std::vector<CheckedSource>& sources) {
  std::uint64_t total = 0;
  for (const CheckedSource& source : sources) {
    total += source.size;
  }
  return total;
}

// The listed files and, through the copy of opened entries, the entries, in the order listed.
std::expected<void, ArchiveError> WriteSources(ArchiveWriter& writer,
                                               std::span<const PackSource> listed,
                                               const std::vector<CheckedSource>& sources) {
  std::vector<ArchiveEntrySource> entries;
  std::vector<std::size_t> positions;
  for (std::size_t position = 0; position < listed.size(); ++position) {
    if (const auto* entry = std::get_if<ArchiveEntrySource>(&listed[position])) {
      entries.push_back(*entry);
      positions.push_back(position);
    }
  }
  NewArchiveTarget target(writer, sources, std::move(positions));
  if (const auto copied = CopyOpenedEntries(entries, ReadOrder::kAsGiven, EntryUse::kPack, target);
      !copied) {
    return copied;
  }
  return target.WriteFilesBefore(sources.size());
}

std::expected<void, ArchiveError> WriteArchive(const std::filesystem::path& archive,
                                               std::span<const PackSource> listed,
                                               const std::vector<CheckedSource>& sources,
                                               platform::FileHandle& file, RandomSource& random,
                                               const PackProgress& progress) {
  ProgressReport report(progress, TotalSize(sources));
  ArchiveWriter writer(archive, file, random, report);
  const auto header = writer.WriteHeader(sources.size());
  if (!header) {
    return header;
  }
  // Every archive read from is closed once this returns, before the new archive is renamed into
  // place, which Windows refuses while one of them is open, even when it is the archive replaced.
  if (const auto written = WriteSources(writer, listed, sources); !written) {
    return std::unexpected(writer.FirstFailure(written.error()));
  }
  const auto finished = writer.Finish();
  if (!finished) {
    return finished;
  }
  if (!sources.empty() && report.CancelledNow(sources.back().path)) {
    return std::unexpected(writer.Cancelled());
  }
  return {};
}

}  // namespace

std::expected<void, ArchiveError> Pack(const std::filesystem::path& archive,
                                       std::span<const std::filesystem::path> sources,
                                       RandomSource& random, const PackProgress& progress) {
  const std::vector<PackSource> files(sources.begin(), sources.end());
  return Pack(archive, files, random, progress);
}

std::expected<void, ArchiveError> Pack(const std::filesystem::path& archive,
                                       std::span<const PackSource> sources, RandomSource& random,
                                       const PackProgress& progress) {
  const auto checked = CheckPackSources(archive, sources);
  if (!checked) {
    return std::unexpected(checked.error());
  }
  auto output = platform::WholeFileWriter::Open(archive);
  if (!output) {
    return std::unexpected(ArchiveWriteFailed(archive, output.error()));
  }
  const auto written = WriteArchive(archive, sources, *checked, output->File(), random, progress);
  if (!written) {
    return written;
  }
  const auto committed = output->Commit();
  if (!committed) {
    return std::unexpected(ArchiveWriteFailed(archive, committed.error()));
  }
  return {};
}

}  // namespace mod_archive
