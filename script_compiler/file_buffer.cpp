// The character file's output buffer: appending 255-run encoded values.
#include "script_compiler/file_buffer.h"

#include <algorithm>

#include "script_compiler/internal/value_encoding.h"

namespace script_compiler {

std::expected<void, PutByteError> FileBuffer::PutByte(std::int16_t i_Byte) {
  if (i_Byte < 0) {
    return std::unexpected(PutByteError::kValueOutOfRange);
  }
  if (i_FileLen + EncodedLength(i_Byte) > kMaxFileLength) {
    return std::unexpected(PutByteError::kFileTooLong);
  }
  // Stale bytes past i_FileLen are not part of the file: drop them before appending.
  b_File.resize(static_cast<std::size_t>(i_FileLen));
  AppendEncodedValue(i_Byte, b_File);
  i_FileLen = static_cast<std::int16_t>(b_File.size());
  return {};
}

std::span<const std::uint8_t> FileBuffer::Content() const {
  // The fields are public, so a caller may have set any length: never reach outside b_File.
  const std::size_t length =
      std::min(static_cast<std::size_t>(std::max<int>(i_FileLen, 0)), b_File.size());
  return std::span(b_File).first(length);
}

void FileBuffer::ClearFile() {
  b_File.clear();
  i_FileLen = 0;
}

}  // namespace script_compiler
