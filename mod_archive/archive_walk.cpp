// The mod archive reader: signature, entry count, then each entry's name and chunks.
#include "archive_walk.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

#include "archive_format.h"
#include "buffered_reader.h"
#include "entry_name.h"
#include "utf8_path.h"
#include "windows1252.h"

namespace {

UnpackError MakeError(UnpackErrorCode code, const std::filesystem::path& file,
                      const std::string& reason) {
  const UnpackErrorKind kind = code == UnpackErrorCode::kArchiveMissing ||
                                       code == UnpackErrorCode::kBadSignature ||
                                       code == UnpackErrorCode::kBadEntryName
                                   ? UnpackErrorKind::kRefusal
                                   : UnpackErrorKind::kFailure;
  return {code, kind, Utf8FromPath(file) + ": " + reason, file};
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
    const std::string shown = ShownEntryName(*name);
    const auto allowed = CheckEntryName(*name, kHostNameRules);
    if (!allowed) {
      return std::unexpected(
          MakeError(UnpackErrorCode::kBadEntryName, archive_,
                    EntryLabel(index, shown) + " is refused: " + allowed.error()));
    }
    const auto begun = sink_.BeginEntry({index, Utf8FromWindows1252(*name)});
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
      const auto length = ReadByte(where, "chunk length");
      if (!length) {
        return std::unexpected(length.error());
      }
      const auto data = reader_.Read(std::size_t{*length} + 1);
      if (!data) {
        return std::unexpected(ReadFailed(data.error()));
      }
      if (data->size() < std::size_t{*length} + 1) {
        return std::unexpected(Truncated(where + "chunk data ends"));
      }
      const auto written = sink_.WriteData(*data);
      if (!written) {
        return written;
      }
      const auto continuation = ReadByte(where, "continuation byte");
      if (!continuation) {
        return std::unexpected(continuation.error());
      }
      if (*continuation == 0) {
        return {};
      }
    }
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
      return std::unexpected(Truncated(std::string(where) + std::string(field) + " is missing"));
    }
    return static_cast<std::uint8_t>((*byte)[0]);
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
  auto file = FileHandle::OpenForReading(archive);
  if (!file) {
    return std::unexpected(
        MakeError(UnpackErrorCode::kReadFailed, archive, "cannot open: " + file.error().message()));
  }
  ArchiveWalker walker(archive, BufferedReader(std::move(*file)), sink);
  return walker.Walk();
}
