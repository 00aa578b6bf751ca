// Pulling an entry's content chunk by chunk, across the chunks' framing.
#include "mod_archive/internal/entry_content_reader.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <utility>

namespace mod_archive {

// Reads entries from one open archive, moving only forward. Open checks the signature and takes
// the entry count, BeginEntry advances to an entry and returns its stored name, and Read then
// delivers its content. All of them draw on the same reader position, so their order matters. An
// archive that ends early is reported as changed, not as truncated.
std::expected<EntryContentReader, ArchiveError> EntryContentReader::Open(
    const std::filesystem::path& archive) {
  auto file = platform::FileHandle::OpenForReading(archive);
  if (!file) {
    ArchiveError error{ArchiveErrorCode::kReadFailed, archive};
    error.system_error = file.error();
    return std::unexpected(error);
  }
  EntryContentReader reader(archive, BufferedReader(std::move(*file)), 0);
  const auto signature = reader.ReadPiece(kSignature.size());
  if (!signature) {
    return std::unexpected(signature.error());
  }
  if (std::string_view(signature->data(), signature->size()) != kSignature) {
    return std::unexpected(reader.Changed());
  }
  const auto count = reader.ReadByte();
  if (!count) {
    return std::unexpected(count.error());
  }
  reader.entry_count_ = *count;
  return reader;
}

EntryContentReader::EntryContentReader(std::filesystem::path archive, BufferedReader reader,
                                       int entry_count)
    : archive_(std::move(archive)), reader_(std::move(reader)), entry_count_(entry_count) {}

std::expected<std::string, ArchiveError> EntryContentReader::BeginEntry(int index,
                                                                        const std::string& name) {
  // Set before the first check, so that errors name the entry asked for, even when one before it
  // fails while being skipped.
  wanted_index_ = index;
  wanted_name_ = name;
  // There is no way back: with entry 3 begun, asking for 3 again fails just as asking for 2 does.
  if (index <= current_ || index > entry_count_) {
    return std::unexpected(Changed());
  }
  while (true) {
    const auto skipped = SkipRestOfEntry();
    if (!skipped) {
      return std::unexpected(skipped.error());
    }
    const auto length = ReadByte();
    if (!length) {
      return std::unexpected(length.error());
    }
    const auto stored = ReadPiece(*length);
    if (!stored) {
      return std::unexpected(stored.error());
    }
    ++current_;
    entry_ended_ = false;
    left_in_chunk_ = 0;
    if (current_ == index) {
      // The name is returned as stored and is not compared with the `name` argument, which only
      // serves error reports.
      return std::string(stored->data(), stored->size());
    }
  }
}

// Copies across chunk borders into piece_, so the result lasts until the next Read or BeginEntry.
// It is shorter than the capped count only when the entry ends.
std::expected<std::span<const char>, ArchiveError> EntryContentReader::Read(std::size_t count) {
  count = std::min(count, piece_.size());
  std::size_t filled = 0;
  while (filled < count && !entry_ended_) {
    if (left_in_chunk_ == 0) {
      const auto length = ReadByte();
      if (!length) {
        return std::unexpected(length.error());
      }
      // The length byte holds one less than the size: 0 means 1 byte, 255 means 256.
      left_in_chunk_ = std::size_t{*length} + 1;
    }
    // With chunks of 3 and 2 bytes, Read(4) takes 3, then 1 from the second chunk, and leaves 1
    // for the next call.
    const auto data = ReadPiece(std::min(count - filled, left_in_chunk_));
    if (!data) {
      return std::unexpected(data.error());
    }
    std::memcpy(piece_.data() + filled, data->data(), data->size());
    filled += data->size();
    left_in_chunk_ -= data->size();
    if (left_in_chunk_ == 0) {
      // Read as soon as the chunk is used up, so entry_ended_ is already set when the last byte is
      // handed out.
      const auto continuation = ReadByte();
      if (!continuation) {
        return std::unexpected(continuation.error());
      }
      entry_ended_ = *continuation == 0;
    }
  }
  return std::span<const char>(piece_.data(), filled);
}

std::expected<void, ArchiveError> EntryContentReader::SkipRestOfEntry() {
  while (!entry_ended_) {
    const auto skipped = Read(piece_.size());
    if (!skipped) {
      return std::unexpected(skipped.error());
    }
  }
  return {};
}

std::expected<std::uint8_t, ArchiveError> EntryContentReader::ReadByte() {
  const auto byte = ReadPiece(1);
  if (!byte) {
    return std::unexpected(byte.error());
  }
  // Element 0 exists, because ReadPiece fails rather than return fewer bytes than asked for.
  return static_cast<std::uint8_t>((*byte)[0]);
}

std::expected<std::span<const char>, ArchiveError> EntryContentReader::ReadPiece(
    std::size_t count) {
  const auto piece = reader_.Read(count);
  if (!piece) {
    return std::unexpected(ReadFailed(piece.error()));
  }
  if (piece->size() < count) {
    return std::unexpected(Changed());
  }
  return *piece;
}

ArchiveError EntryContentReader::Changed() const {
  ArchiveError error{ArchiveErrorCode::kArchiveChanged, archive_};
  error.entry_index = wanted_index_;
  error.entry_name = wanted_name_;
  return error;
}

ArchiveError EntryContentReader::ReadFailed(const std::error_code& reason) const {
  ArchiveError error = Changed();
  error.code = ArchiveErrorCode::kReadFailed;
  error.system_error = reason;
  return error;
}

}  // namespace mod_archive
