// Reads the bytes of a character file back into its records.
#include <utility>

#include "script_compiler/decompile.h"
#include "script_compiler/file_buffer.h"
#include "script_compiler/internal/record_table.h"
#include "script_compiler/internal/value_encoding.h"

namespace script_compiler {

namespace {

std::unexpected<DecodeError> Refuse(DecodeErrorCode code, std::size_t offset, int value = 0) {
  return std::unexpected(DecodeError{code, offset, value});
}

bool IsLabelCode(int value) { return value >= 1 && value <= static_cast<int>(kLabelNames.size()); }

std::expected<int, DecodeError> ReadValue(std::span<const std::uint8_t> bytes,
                                          std::size_t& offset) {
  const std::size_t start = offset;
  const std::expected<int, ValueReadError> value = ReadEncodedValue(bytes, offset);
  if (value) {
    return *value;
  }
  if (value.error() == ValueReadError::kTruncated) {
    return Refuse(DecodeErrorCode::kValueTruncated, start);
  }
  return Refuse(DecodeErrorCode::kValueTooLarge, start);
}

std::expected<CharacterRecord, DecodeError> ReadRecord(std::span<const std::uint8_t> bytes,
                                                       std::size_t& offset) {
  const std::size_t code_offset = offset;
  const std::expected<int, DecodeError> code = ReadValue(bytes, offset);
  if (!code) {
    return std::unexpected(code.error());
  }
  const RecordFormat* format = FindRecordFormat(*code);
  if (format == nullptr) {
    return Refuse(DecodeErrorCode::kUnknownRecordCode, code_offset, *code);
  }

  CharacterRecord record{*code, {}};
  for (std::size_t index = 0; index < ValueCount(*format); ++index) {
    const std::size_t value_offset = offset;
    const std::expected<int, DecodeError> value = ReadValue(bytes, offset);
    if (!value) {
      return std::unexpected(value.error());
    }
    if (format->layout == ParameterLayout::kLabelName && !IsLabelCode(*value)) {
      return Refuse(DecodeErrorCode::kUnknownLabelCode, value_offset, *value);
    }
    record.values.push_back(*value);
  }
  return record;
}

}  // namespace

std::expected<std::vector<CharacterRecord>, DecodeError> DecodeCharacterFile(
    std::span<const std::uint8_t> bytes) {
  if (bytes.size() > static_cast<std::size_t>(kMaxFileLength)) {
    return Refuse(DecodeErrorCode::kFileTooLong, static_cast<std::size_t>(kMaxFileLength));
  }
  std::vector<CharacterRecord> records;
  std::size_t offset = 0;
  while (offset < bytes.size()) {
    std::expected<CharacterRecord, DecodeError> record = ReadRecord(bytes, offset);
    if (!record) {
      return std::unexpected(record.error());
    }
    records.push_back(std::move(*record));
  }
  return records;
}

}  // namespace script_compiler
