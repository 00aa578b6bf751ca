// Pack: every source checked, then the archive written to a temporary file and renamed into place.
#include "mod_archive/pack.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <variant>
#include <vector>

#include "mod_archive/internal/archive_format.h"
#include "mod_archive/internal/buffered_reader.h"
#include "mod_archive/internal/buffered_writer.h"
#include "mod_archive/internal/chunking.h"
#include "mod_archive/internal/opened_entries.h"
#include "mod_archive/internal/pack_sources.h"
#include "mod_archive/internal/read_reports.h"
#include "mod_archive/internal/write_behind.h"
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

// The fields of the layout, in order, stopping at the first write that fails.
std::expected<void, std::error_code> PutHeader(BufferedWriter& writer, std::size_t entry_count) {
  const auto signature = writer.Write(kSignature);
  if (!signature) {
    return signature;
  }
  return writer.WriteByte(static_cast<std::uint8_t>(entry_count));
}

std::expected<void, std::error_code> PutName(BufferedWriter& writer, const std::string& name) {
  const auto length = writer.WriteByte(static_cast<std::uint8_t>(name.size()));
  if (!length) {
    return length;
  }
  return writer.Write(name);
}

std::expected<void, std::error_code> PutChunk(BufferedWriter& writer, const Chunk& chunk,
                                              std::span<const char> data) {
  return writer.WriteFramed(chunk.length_byte, data, chunk.continuation);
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
      : archive_(archive), writer_(file, behind_), random_(random), progress_(progress) {}

  std::expected<void, ArchiveError> WriteHeader(std::size_t entry_count) {
    return Checked(PutHeader(writer_, entry_count));
  }

  // A listed file, read here.
  std::expected<void, ArchiveError> WriteFile(const CheckedSource& source) {
    if (progress_.CancelledNow(source.path)) {
      return std::unexpected(Cancelled());
    }
    auto file = platform::FileHandle::OpenForReading(source.path);
    if (!file) {
      return std::unexpected(Unreadable(source, file.error()));
    }
    FileContent content{BufferedReader(std::move(*file)), source};
    return WriteContent(source, content);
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
    return Checked(PutName(writer_, source.name));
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
          if (const auto put = Checked(PutChunk(writer_, chunk_, data.first(size))); !put) {
            return put;
          }
          data = data.subspan(size);
          if (const auto ended = EndChunk(); !ended) {
            return ended;
          }
          continue;
        }
        if (const auto length = Checked(writer_.WriteByte(chunk_.length_byte)); !length) {
          return length;
        }
      }
      // A chunk across the pieces goes in parts, straight from each piece.
      const std::size_t taken = std::min(chunk_size_ - filled_, data.size());
      if (const auto part = Checked(writer_.Write(data.first(taken))); !part) {
        return part;
      }
      filled_ += taken;
      data = data.subspan(taken);
      if (filled_ == chunk_size_) {
        if (const auto end = Checked(writer_.WriteByte(chunk_.continuation)); !end) {
          return end;
        }
        if (const auto ended = EndChunk(); !ended) {
          return ended;
        }
      }
    }
    return {};
  }

  std::expected<void, ArchiveError> Finish() { return Checked(writer_.Flush()); }

  // After any failure: a write of earlier bytes that failed meanwhile on the writing thread is
  // the failure to tell, as it would have come first had every write been made in turn.
  ArchiveError FirstFailure(const ArchiveError& failure) {
    const auto earlier = Checked(behind_.Drain());
    return earlier ? failure : earlier.error();
  }

  ArchiveError Cancelled() const { return {ArchiveErrorCode::kCancelled, archive_}; }

 private:
  // A listed file's bytes, as the chunks take them. Read's failure is the system's reason alone,
  // made an ArchiveError by Failed only once it happens: returning the whole error's room from
  // every read of a chunk cost a tenth of a pack's time.
  struct FileContent {
    BufferedReader reader;
    const CheckedSource& source;

    std::expected<std::span<const char>, std::error_code> Read(std::size_t count) {
      return reader.Read(count);
    }
    ArchiveError Failed(const std::error_code& reason) const { return Unreadable(source, reason); }
    ArchiveError Changed() const {
      ArchiveError error{ArchiveErrorCode::kSourceChanged, source.path};
      error.expected_size = source.size;
      return error;
    }
  };

  template <typename Content>
  std::expected<void, ArchiveError> WriteContent(const CheckedSource& source, Content& content) {
    const auto named = Checked(PutName(writer_, source.name));
    if (!named) {
      return named;
    }
    const auto chunks = WriteChunks(source, content);
    if (!chunks) {
      return chunks;
    }
    // A source that grew since it was measured would lose its tail unnoticed.
    const auto rest = content.Read(1);
    if (!rest) {
      return std::unexpected(content.Failed(rest.error()));
    }
    if (!rest->empty()) {
      return std::unexpected(content.Changed());
    }
    return {};
  }

  template <typename Content>
  std::expected<void, ArchiveError> WriteChunks(const CheckedSource& source, Content& content) {
    std::uint64_t remaining = source.size;
    while (true) {
      const Chunk chunk = NextChunk(remaining, random_);
      const std::size_t count = std::size_t{chunk.length_byte} + 1;
      const auto data = content.Read(count);
      if (!data) {
        return std::unexpected(content.Failed(data.error()));
      }
      if (data->size() < count) {
        return std::unexpected(content.Changed());
      }
      const auto written = Checked(PutChunk(writer_, chunk, *data));
      if (!written) {
        return written;
      }
      remaining -= count;
      progress_.Add(count);
      if (progress_.Cancelled(source.path)) {
        return std::unexpected(Cancelled());
      }
      if (chunk.continuation == 0) {
        return {};
      }
    }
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

  std::expected<void, ArchiveError> Checked(const std::expected<void, std::error_code>& result) {
    if (!result) {
      return std::unexpected(WriteFailed(result.error()));
    }
    return {};
  }

  // Out of line, so that Checked, which runs for every chunk, stays small enough to inline.
  [[gnu::noinline]] ArchiveError WriteFailed(const std::error_code& reason) const {
    // The buffered bytes go to the whole-file writer's file, so they fail at its write step.
    return ArchiveWriteFailed(archive_, {platform::WriteStep::kWrite, archive_, reason});
  }

  static ArchiveError Unreadable(const CheckedSource& source, const std::error_code& reason) {
    return Failed(ArchiveErrorCode::kReadFailed, source.path, reason);
  }

  const std::filesystem::path& archive_;
  WriteBehind behind_;  // before writer_, which writes through it
  BufferedWriter writer_;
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
