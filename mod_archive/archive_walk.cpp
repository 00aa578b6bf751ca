// The mod archive reader: signature, entry count, then each entry's name and chunks.
#include "mod_archive/internal/archive_walk.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

#include "mod_archive/escaped_name.h"
#include "mod_archive/internal/archive_format.h"
#include "mod_archive/internal/buffered_reader.h"
#include "mod_archive/internal/entry_name.h"
#include "mod_archive/internal/windows1252.h"

namespace mod_archive {

namespace {

UnpackError MakeError(UnpackErrorCode code, const std::filesystem::path& file,
                      const std::string& reason) {
  const UnpackErrorKind kind = code == UnpackErrorCode::kArchiveMissing ||
                                       code == UnpackErrorCode::kBadSignature ||
                                       code == UnpackErrorCode::kBadEntryName
                                   ? UnpackErrorKind::kRefusal
                                   : UnpackErrorKind::kFailure;
  return {code, kind, file, reason};
}

std::string EntryLabel(int index, std::string_view shown_name) {
  std::string label = "entry " + std::to_string(index);
  if (!shown_name.empty()) {
    label += " (" + std::string(shown_name) + ")";
  }
  return label;
}

// Every field goes through Read, so a short archive is caught in one place.
class ArchiveWalker {
 public:
  ArchiveWalker(std::filesystem::path archive, BufferedReader reader, EntrySink& sink)
      : archive_(std::move(archive)), reader_(std::move(reader)), sink_(sink) {}

  std::expected<void, UnpackError> Walk() {
    const auto signature = reader_.Read(kSignature.size());
    if (!signature) {
      return std::unexpected(ReadFailed(signature.error()));
    }
    if (signature->size() < kSignature.size()) {
      return std::unexpected(MakeError(UnpackErrorCode::kBadSignature, archive_,
                                       "not a mod archive: shorter than the 9-byte signature"));
    }
    if (std::string_view(signature->data(), signature->size()) != kSignature) {
      return std::unexpected(MakeError(UnpackErrorCode::kBadSignature, archive_,
                                       "not a mod archive: it does not begin with \"PlumoFile\""));
    }
    const auto count = ReadByte("archive is truncated: ", "the entry count");
    if (!count) {
      return std::unexpected(count.error());
    }
    const auto begun = sink_.BeginArchive();
    if (!begun) {
      return begun;
    }
    for (int index = 1; index <= *count; ++index) {
      const auto entry = WalkEntry(index);
      if (!entry) {
        return entry;
      }
    }
    return {};
  }

 private:
  std::expected<void, UnpackError> WalkEntry(int index) {
    const std::string where = "archive is truncated in " + EntryLabel(index, "") + ": ";
    const auto length = ReadByte(where, "name length");
    if (!length) {
      return std::unexpected(length.error());
    }
    const auto name = ReadExactly(*length, where + "name");
    if (!name) {
      return std::unexpected(name.error());
    }
    std::string utf8_name = Utf8FromWindows1252(*name);
    const std::string shown = EscapedName(utf8_name);
    const auto allowed = CheckEntryName(*name, kHostNameRules);
    if (!allowed) {
      return std::unexpected(
          MakeError(UnpackErrorCode::kBadEntryName, archive_,
                    EntryLabel(index, shown) + " is refused: " + allowed.error()));
    }
    const auto begun = sink_.BeginEntry({index, std::move(utf8_name)});
    if (!begun) {
      return begun;
    }
    const auto copied = CopyChunks("archive is truncated in " + EntryLabel(index, shown) + ": ");
    if (!copied) {
      return copied;
    }
    return sink_.EndEntry();
  }

  std::expected<void, UnpackError> CopyChunks(const std::string& where) {
    while (true) {
      const auto run = CopyBufferedChunks();
      if (!run) {
        return std::unexpected(run.error());
      }
      if (*run == ChunkRun::kEntryEnded) {
        return {};
      }
      // The chunk that runs past the block, or past the end of the archive.
      const auto length = ReadByte(where, "chunk length");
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
        return std::unexpected(Truncated(where + "chunk data ends"));
      }
      if (piece->size() == data_size) {
        return std::unexpected(Missing(where, "continuation byte"));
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
  std::expected<ChunkRun, UnpackError> CopyBufferedChunks() {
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

  // `where` and `field` name what is missing, for the message. They are joined only when it is
  // missing: a string built for every chunk took a quarter of an unpack's time.
  std::expected<std::uint8_t, UnpackError> ReadByte(std::string_view where,
                                                    std::string_view field) {
    const auto byte = reader_.Read(1);
    if (!byte) {
      return std::unexpected(ReadFailed(byte.error()));
    }
    if (byte->empty()) {
      return std::unexpected(Missing(where, field));
    }
    return static_cast<std::uint8_t>((*byte)[0]);
  }

  // Out of line, so that the reads around it stay small enough to inline.
  [[gnu::noinline]] UnpackError Missing(std::string_view where, std::string_view field) const {
    return Truncated(std::string(where) + std::string(field) + " is missing");
  }

  std::expected<std::string, UnpackError> ReadExactly(std::size_t count, const std::string& field) {
    const auto bytes = reader_.Read(count);
    if (!bytes) {
      return std::unexpected(ReadFailed(bytes.error()));
    }
    if (bytes->size() < count) {
      return std::unexpected(Truncated(field + " ends"));
    }
    return std::string(bytes->data(), bytes->size());
  }

  UnpackError Truncated(const std::string& what) const {
    return MakeError(UnpackErrorCode::kTruncated, archive_,
                     what + " at byte " + std::to_string(reader_.Offset()));
  }

  UnpackError ReadFailed(const std::error_code& error) const {
    return MakeError(UnpackErrorCode::kReadFailed, archive_, "cannot read: " + error.message());
  }

  std::filesystem::path archive_;
  BufferedReader reader_;
  EntrySink& sink_;
};

}  // namespace

std::expected<void, UnpackError> WalkArchive(const std::filesystem::path& archive,
                                             EntrySink& sink) {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(archive, error);
  if (status.type() == std::filesystem::file_type::not_found) {
    return std::unexpected(MakeError(UnpackErrorCode::kArchiveMissing, archive, "no such file"));
  }
  if (error) {
    return std::unexpected(
        MakeError(UnpackErrorCode::kReadFailed, archive, "cannot read: " + error.message()));
  }
  // A pipe or device could block the read or never end.
  if (status.type() != std::filesystem::file_type::regular) {
    return std::unexpected(MakeError(UnpackErrorCode::kReadFailed, archive, "not a regular file"));
  }
  auto file = platform::FileHandle::OpenForReading(archive);
  if (!file) {
    return std::unexpected(
        MakeError(UnpackErrorCode::kReadFailed, archive, "cannot open: " + file.error().message()));
  }
  ArchiveWalker walker(archive, BufferedReader(std::move(*file)), sink);
  return walker.Walk();
}

}  // namespace mod_archive
