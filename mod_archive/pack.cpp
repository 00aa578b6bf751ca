// Pack: every source checked, then the archive written to a temporary file and renamed into place.
#include "mod_archive/pack.h"

#include <cstdint>
#include <vector>

#include "mod_archive/internal/archive_format.h"
#include "mod_archive/internal/buffered_reader.h"
#include "mod_archive/internal/buffered_writer.h"
#include "mod_archive/internal/chunking.h"
#include "mod_archive/internal/pack_sources.h"
#include "platform/whole_file_writer.h"

namespace mod_archive {

namespace {

// Often enough for a progress bar, rare enough to cost nothing.
constexpr std::uint64_t kProgressInterval = std::uint64_t{64} << 10;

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
      : archive_(archive), writer_(file), random_(random), progress_(progress) {}

  std::expected<void, ArchiveError> WriteHeader(std::size_t entry_count) {
    return Checked(PutHeader(writer_, entry_count));
  }

  std::expected<void, ArchiveError> WriteEntry(const PackSource& source) {
    if (progress_.CancelledNow(source.path)) {
      return std::unexpected(Cancelled());
    }
    auto file = platform::FileHandle::OpenForReading(source.path);
    if (!file) {
      return std::unexpected(Unreadable(source, file.error()));
    }
    BufferedReader reader(std::move(*file));
    const auto named = Checked(PutName(writer_, source.name));
    if (!named) {
      return named;
    }
    const auto chunks = WriteChunks(source, reader);
    if (!chunks) {
      return chunks;
    }
    // A source that grew since it was measured would lose its tail unnoticed.
    const auto rest = reader.Read(1);
    if (!rest) {
      return std::unexpected(Unreadable(source, rest.error()));
    }
    if (!rest->empty()) {
      return std::unexpected(Changed(source));
    }
    return {};
  }

  std::expected<void, ArchiveError> Finish() { return Checked(writer_.Flush()); }

  ArchiveError Cancelled() const { return {ArchiveErrorCode::kCancelled, archive_}; }

 private:
  std::expected<void, ArchiveError> WriteChunks(const PackSource& source, BufferedReader& reader) {
    std::uint64_t remaining = source.size;
    while (true) {
      const Chunk chunk = NextChunk(remaining, random_);
      const std::size_t count = std::size_t{chunk.length_byte} + 1;
      const auto data = reader.Read(count);
      if (!data) {
        return std::unexpected(Unreadable(source, data.error()));
      }
      if (data->size() < count) {
        return std::unexpected(Changed(source));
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

  static ArchiveError Unreadable(const PackSource& source, const std::error_code& reason) {
    return Failed(ArchiveErrorCode::kReadFailed, source.path, reason);
  }

  static ArchiveError Changed(const PackSource& source) {
    ArchiveError error{ArchiveErrorCode::kSourceChanged, source.path};
    error.expected_size = source.size;
    return error;
  }

  const std::filesystem::path& archive_;
  BufferedWriter writer_;
  RandomSource& random_;
  ProgressReport& progress_;
};

std::uint64_t TotalSize(const std::vector<PackSource>& sources) {
  std::uint64_t total = 0;
  for (const PackSource& source : sources) {
    total += source.size;
  }
  return total;
}

std::expected<void, ArchiveError> WriteArchive(const std::filesystem::path& archive,
                                               const std::vector<PackSource>& sources,
                                               platform::FileHandle& file, RandomSource& random,
                                               const PackProgress& progress) {
  ProgressReport report(progress, TotalSize(sources));
  ArchiveWriter writer(archive, file, random, report);
  const auto header = writer.WriteHeader(sources.size());
  if (!header) {
    return header;
  }
  for (const PackSource& source : sources) {
    const auto entry = writer.WriteEntry(source);
    if (!entry) {
      return entry;
    }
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
  const auto checked = CheckPackSources(archive, sources);
  if (!checked) {
    return std::unexpected(checked.error());
  }
  auto output = platform::WholeFileWriter::Open(archive);
  if (!output) {
    return std::unexpected(ArchiveWriteFailed(archive, output.error()));
  }
  const auto written = WriteArchive(archive, *checked, output->File(), random, progress);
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
