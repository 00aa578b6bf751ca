// Pulling a mod archive apart: signature, entry count, then each entry's name and chunks.
#include "mod_archive/internal/archive_reader.h"

#include <string_view>
#include <utility>

#include "mod_archive/internal/archive_format.h"
#include "mod_archive/internal/entry_name.h"
#include "mod_archive/internal/windows1252.h"
#include "platform/file_handle.h"

namespace mod_archive {

std::expected<ArchiveReader, ArchiveError> ArchiveReader::Open(
    const std::filesystem::path& archive) {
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
  ArchiveReader reader(archive, BufferedReader(std::move(*file)));
  const auto signature = reader.reader_.Read(kSignature.size());
  if (!signature) {
    return std::unexpected(reader.ReadFailed(signature.error()));
  }
  if (signature->size() < kSignature.size()) {
    return std::unexpected(ArchiveError{ArchiveErrorCode::kShorterThanSignature, archive});
  }
  if (std::string_view(signature->data(), signature->size()) != kSignature) {
    return std::unexpected(ArchiveError{ArchiveErrorCode::kWrongSignature, archive});
  }
  const auto count = reader.ReadByte(ArchiveField::kEntryCount);
  if (!count) {
    return std::unexpected(count.error());
  }
  reader.entry_count_ = *count;
  return reader;
}

ArchiveReader::ArchiveReader(std::filesystem::path archive, BufferedReader reader)
    : archive_(std::move(archive)), reader_(std::move(reader)) {}

std::optional<std::uint64_t> ArchiveReader::BufferedContentSize(std::uint64_t at_most) const {
  if (next_ != Next::kChunkLength) {
    return std::nullopt;
  }
  const std::span<const char> buffered = reader_.Buffered();
  std::uint64_t size = 0;
  for (std::size_t at = 0; at < buffered.size();) {
    const std::size_t data = std::size_t{static_cast<std::uint8_t>(buffered[at])} + 1;
    // The data and the continuation byte after it.
    if (buffered.size() - at - 1 < data + 1) {
      return std::nullopt;
    }
    size += data;
    if (size > at_most) {
      return std::nullopt;
    }
    at += 1 + data;
    if (buffered[at] == 0) {
      return size;
    }
    ++at;
  }
  return std::nullopt;
}

ArchiveReader ArchiveReader::ContentReader() const {
  ArchiveReader content(archive_, BufferedReader(reader_.File(), reader_.Offset()));
  // The last entry as far as the copy knows: NextEntry there reads no further.
  content.entry_count_ = entry_.index;
  content.entry_ = entry_;
  content.next_ = next_;
  content.left_in_chunk_ = left_in_chunk_;
  return content;
}

std::expected<bool, ArchiveError> ArchiveReader::NextEntry() {
  if (const auto skipped = SkipContent(); !skipped) {
    return std::unexpected(skipped.error());
  }
  if (entry_.index == entry_count_) {
    return false;
  }
  ++entry_.index;
  entry_.name.clear();
  const auto length = ReadByte(ArchiveField::kNameLength);
  if (!length) {
    return std::unexpected(length.error());
  }
  const auto stored = reader_.Read(*length);
  if (!stored) {
    return std::unexpected(ReadFailed(stored.error()));
  }
  if (stored->size() < *length) {
    return std::unexpected(Truncated(ArchiveField::kName));
  }
  const std::string_view name(stored->data(), stored->size());
  entry_.name = Utf8FromWindows1252(name);
  if (const auto allowed = CheckEntryName(name, kHostNameRules); !allowed) {
    return std::unexpected(NameRefused(allowed.error()));
  }
  next_ = Next::kChunkLength;
  left_in_chunk_ = 0;
  return true;
}

std::expected<std::uint64_t, ArchiveError> ArchiveReader::SkipContent(std::uint64_t at_least) {
  std::uint64_t passed = 0;
  while (passed < at_least) {
    if (next_ == Next::kContinuation) {
      // The chunks that lie whole in the block, each with the continuation byte before it, are
      // passed without a call per chunk.
      const std::span<const char> buffered = reader_.Buffered();
      std::size_t at = 0;
      while (passed < at_least && buffered.size() - at >= 2 && buffered[at] != 0) {
        const std::size_t data = std::size_t{static_cast<std::uint8_t>(buffered[at + 1])} + 1;
        if (buffered.size() - at - 2 < data) {
          break;
        }
        at += 2 + data;
        passed += data;
      }
      reader_.Skip(at);
    }
    const auto piece = ReadContent();
    if (!piece) {
      return std::unexpected(piece.error());
    }
    if (piece->empty()) {
      break;
    }
    passed += piece->size();
  }
  return passed;
}

std::expected<std::span<const char>, ArchiveError> ArchiveReader::ReadContentAcrossBlocks() {
  while (true) {
    switch (next_) {
      case Next::kEnded:
        return std::span<const char>();
      case Next::kContinuation: {
        const auto continuation = ReadByte(ArchiveField::kContinuationByte);
        if (!continuation) {
          return std::unexpected(continuation.error());
        }
        next_ = *continuation == 0 ? Next::kEnded : Next::kChunkLength;
        break;
      }
      case Next::kChunkLength: {
        const auto length = ReadByte(ArchiveField::kChunkLength);
        if (!length) {
          return std::unexpected(length.error());
        }
        left_in_chunk_ = std::size_t{*length} + 1;
        next_ = Next::kData;
        break;
      }
      case Next::kData: {
        // Read refills the block, so what it hands out lies in it, as TakeData expects.
        const auto piece = reader_.Read(left_in_chunk_);
        if (!piece) {
          return std::unexpected(ReadFailed(piece.error()));
        }
        if (piece->empty()) {
          return std::unexpected(Truncated(ArchiveField::kChunkData));
        }
        left_in_chunk_ -= piece->size();
        if (left_in_chunk_ == 0) {
          next_ = Next::kContinuation;
        }
        return *piece;
      }
    }
  }
}

std::expected<std::uint8_t, ArchiveError> ArchiveReader::ReadByte(ArchiveField field) {
  const auto byte = reader_.Read(1);
  if (!byte) {
    return std::unexpected(ReadFailed(byte.error()));
  }
  if (byte->empty()) {
    return std::unexpected(Truncated(field));
  }
  return static_cast<std::uint8_t>((*byte)[0]);
}

ArchiveError ArchiveReader::Truncated(ArchiveField field) const {
  ArchiveError error{ArchiveErrorCode::kTruncated, archive_};
  error.entry_index = entry_.index;  // 0 for the entry count, which comes before any entry
  error.entry_name = entry_.name;
  error.offset = reader_.Offset();
  error.field = field;
  return error;
}

ArchiveError ArchiveReader::NameRefused(EntryNameRefusal refusal) const {
  ArchiveError error{ArchiveErrorCode::kEntryNameRefused, archive_};
  error.entry_index = entry_.index;
  error.entry_name = entry_.name;
  error.name_refusal = refusal;
  if (refusal == EntryNameRefusal::kTooLongHere) {
    error.name_length = entry_.name.size();
  }
  return error;
}

ArchiveError ArchiveReader::ReadFailed(const std::error_code& reason) const {
  ArchiveError error{ArchiveErrorCode::kReadFailed, archive_};
  error.system_error = reason;
  return error;
}

}  // namespace mod_archive
