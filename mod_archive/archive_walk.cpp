// The mod archive reader: signature, entry count, then each entry's name and chunks.
#include "mod_archive/internal/archive_walk.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

#include "mod_archive/internal/archive_format.h"
#include "mod_archive/internal/buffered_reader.h"
#include "mod_archive/internal/entry_name.h"
#include "mod_archive/internal/windows1252.h"

namespace mod_archive {

namespace {

// A short archive is found in one place, Read: the chunks that lie whole in the reader's block are
// taken straight from it, and every other field, the chunk across the block's end included,
// goes through Read.
class ArchiveWalker {
 public:
  ArchiveWalker(std::filesystem::path archive, BufferedReader reader, EntrySink& sink)
      : archive_(std::move(archive)), reader_(std::move(reader)), sink_(sink) {}

  std::expected<void, ArchiveError> Walk() {
    const auto signature = reader_.Read(kSignature.size());
    if (!signature) {
      return std::unexpected(ReadFailed(signature.error()));
    }
    if (signature->size() < kSignature.size()) {
      return std::unexpected(ArchiveError{ArchiveErrorCode::kShorterThanSignature, archive_});
    }
    if (std::string_view(signature->data(), signature->size()) != kSignature) {
      return std::unexpected(ArchiveError{ArchiveErrorCode::kWrongSignature, archive_});
    }
    const auto count = ReadByte(ArchiveField::kEntryCount);
    if (!count) {
      return std::unexpected(count.error());
    }
    const auto begun = sink_.BeginArchive();
    if (!begun) {
      return begun;
    }
    for (int index = 1; index <= *count && !sink_.Satisfied(); ++index) {
      const auto entry = WalkEntry(index);
      if (!entry) {
        return entry;
      }
    }
    return {};
  }

 private:
  std::expected<void, ArchiveError> WalkEntry(int index) {
    entry_.index = index;
    entry_.name.clear();
    const auto length = ReadByte(ArchiveField::kNameLength);
    if (!length) {
      return std::unexpected(length.error());
    }
    const auto name = ReadExactly(*length, ArchiveField::kName);
    if (!name) {
      return std::unexpected(name.error());
    }
    entry_.name = Utf8FromWindows1252(*name);
    const auto allowed = CheckEntryName(*name, kHostNameRules);
    if (!allowed) {
      return std::unexpected(NameRefused(allowed.error()));
    }
    const auto begun = sink_.BeginEntry(entry_);
    if (!begun) {
      return begun;
    }
    const auto copied = CopyChunks();
    if (!copied) {
      return copied;
    }
    return sink_.EndEntry();
  }

  std::expected<void, ArchiveError> CopyChunks() {
    while (true) {
      const auto run = CopyBufferedChunks();
      if (!run) {
        return std::unexpected(run.error());
      }
      if (*run == ChunkRun::kEntryEnded) {
        return {};
      }
      // The chunk that runs past the block, or past the end of the archive.
      const auto length = ReadByte(ArchiveField::kChunkLength);
      if (!length) {
        return std::unexpected(length.error());
      }
      // The data and the continuation byte after it come in one piece: two calls per chunk
      // instead of three.
      const std::size_t data_size = std::size_t{*length} + 1;
      const auto piece = reader_.Read(data_size + 1);
      if (!piece) {
        return std::unexpected(ReadFailed(piece.error()));
      }
      if (piece->size() < data_size) {
        return std::unexpected(Truncated(ArchiveField::kChunkData));
      }
      if (piece->size() == data_size) {
        return std::unexpected(Truncated(ArchiveField::kContinuationByte));
      }
      const auto written = sink_.WriteData(piece->first(data_size));
      if (!written) {
        return written;
      }
      if ((*piece)[data_size] == 0) {
        return {};
      }
    }
  }

  enum class ChunkRun : std::uint8_t { kEntryEnded, kMoreChunks };

  // Copies the chunks that lie whole in the reader's block, straight from it: a million
  // chunks per 150 MiB made the bookkeeping of a read per field cost more than the copying.
  std::expected<ChunkRun, ArchiveError> CopyBufferedChunks() {
    const std::span<const char> buffered = reader_.Buffered();
    std::size_t at = 0;
    while (buffered.size() - at >= 2) {
      const std::size_t data_size = std::size_t{static_cast<std::uint8_t>(buffered[at])} + 1;
      if (buffered.size() - at < data_size + 2) {
        break;
      }
      const auto written = sink_.WriteData(buffered.subspan(at + 1, data_size));
      if (!written) {
        reader_.Skip(at);
        return std::unexpected(written.error());
      }
      const char continuation = buffered[at + 1 + data_size];
      at += data_size + 2;
      if (continuation == 0) {
        reader_.Skip(at);
        return ChunkRun::kEntryEnded;
      }
    }
    reader_.Skip(at);
    return ChunkRun::kMoreChunks;
  }

  std::expected<std::uint8_t, ArchiveError> ReadByte(ArchiveField field) {
    const auto byte = reader_.Read(1);
    if (!byte) {
      return std::unexpected(ReadFailed(byte.error()));
    }
    if (byte->empty()) {
      return std::unexpected(Truncated(field));
    }
    return static_cast<std::uint8_t>((*byte)[0]);
  }

  std::expected<std::string, ArchiveError> ReadExactly(std::size_t count, ArchiveField field) {
    const auto bytes = reader_.Read(count);
    if (!bytes) {
      return std::unexpected(ReadFailed(bytes.error()));
    }
    if (bytes->size() < count) {
      return std::unexpected(Truncated(field));
    }
    return std::string(bytes->data(), bytes->size());
  }

  // Out of line, so that the reads around it stay small enough to inline.
  [[gnu::noinline]] ArchiveError Truncated(ArchiveField field) const {
    ArchiveError error{ArchiveErrorCode::kTruncated, archive_};
    error.entry_index = entry_.index;  // 0 for the entry count, which comes before any entry
    error.entry_name = entry_.name;
    error.offset = reader_.Offset();
    error.field = field;
    return error;
  }

  ArchiveError NameRefused(EntryNameRefusal refusal) const {
    ArchiveError error{ArchiveErrorCode::kEntryNameRefused, archive_};
    error.entry_index = entry_.index;
    error.entry_name = entry_.name;
    error.name_refusal = refusal;
    if (refusal == EntryNameRefusal::kTooLongHere) {
      error.name_length = entry_.name.size();
    }
    return error;
  }

  ArchiveError ReadFailed(const std::error_code& reason) const {
    ArchiveError error{ArchiveErrorCode::kReadFailed, archive_};
    error.system_error = reason;
    return error;
  }

  std::filesystem::path archive_;
  BufferedReader reader_;
  EntrySink& sink_;
  EntryHeader entry_{0, {}};  // the entry being read: index 0 and no name before the first
};

}  // namespace

std::expected<void, ArchiveError> WalkArchive(const std::filesystem::path& archive,
                                              EntrySink& sink) {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(archive, error);
  if (status.type() == std::filesystem::file_type::not_found) {
    return std::unexpected(ArchiveError{ArchiveErrorCode::kNoSuchFile, archive});
  }
  if (error) {
    ArchiveError unreadable{ArchiveErrorCode::kReadFailed, archive};
    unreadable.system_error = error;
    return std::unexpected(unreadable);
  }
  // A pipe or device could block the read or never end.
  if (status.type() != std::filesystem::file_type::regular) {
    return std::unexpected(ArchiveError{ArchiveErrorCode::kNotRegularFile, archive});
  }
  auto file = platform::FileHandle::OpenForReading(archive);
  if (!file) {
    ArchiveError unopened{ArchiveErrorCode::kOpenFailed, archive};
    unopened.system_error = file.error();
    return std::unexpected(unopened);
  }
  ArchiveWalker walker(archive, BufferedReader(std::move(*file)), sink);
  const auto walked = walker.Walk();
  if (!walked) {
    if (const auto settled = sink.Settle(); !settled) {
      return settled;
    }
  }
  return walked;
}

}  // namespace mod_archive
