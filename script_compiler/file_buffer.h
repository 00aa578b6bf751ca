// The character file's output buffer and its 255-run value encoding.
#pragma once

#include <cstdint>
#include <expected>
#include <span>
#include <vector>

namespace script_compiler {

// Largest value and largest file the format's signed 16-bit fields can hold.
inline constexpr int kMaxValue = 32767;
inline constexpr int kMaxFileLength = 32767;

enum class PutByteError : std::uint8_t {
  kValueOutOfRange,  // i_Byte below 0
  kFileTooLong,      // the encoding would take i_FileLen past kMaxFileLength
};

class FileBuffer {
 public:
  // Appends the encoding of i_Byte: floor(v / 255) bytes 255, then v mod 255.
  // On a refusal the buffer is left exactly as it was.
  [[nodiscard]] std::expected<void, PutByteError> PutByte(std::int16_t i_Byte);
  void ClearFile();

  // The file's bytes: the first i_FileLen of b_File, without the stale ones past them.
  [[nodiscard]] std::span<const std::uint8_t> Content() const;

  // Public as in the format's own description: the window sets i_FileLen to 0
  // before each compile, and b_File may still hold stale bytes past it.
  std::vector<std::uint8_t> b_File;
  std::int16_t i_FileLen = 0;
};

}  // namespace script_compiler
