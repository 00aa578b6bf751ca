// Compiles a character script into the records of a character file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <expected>
#include <string>
#include <string_view>

#include "script_compiler/file_buffer.h"

namespace script_compiler {

enum class CompileErrorCode : std::uint8_t {
  kUnrecognizedLabel,
  kSetRectParameterCount,
  kBigChainParameterCount,
  kFrameParameterCount,
  kFrameNotClosed,
  kMoveParameterCount,
  kRotateParameterCount,
  kDrawRectParameterCount,
  kNotANumber,
  kOutOfRange,
  kFrameTooLong,
  kFileTooLong,
};

// The parts of the message that CompileErrorText (script_compiler/error_text.h) forms.
struct CompileError {
  CompileErrorCode code;
  std::size_t line;   // 1-based
  std::string label;  // kUnrecognizedLabel: the name in lower case, as the message shows it

  friend bool operator==(const CompileError&, const CompileError&) = default;
};

// Lines are separated by CR LF only. Appends to `buffer`, whose i_FileLen the
// caller has set to 0; on an error the buffer holds what was appended before it.
[[nodiscard]] std::expected<void, CompileError> CompileScript(std::string_view script,
                                                              FileBuffer& buffer);

}  // namespace script_compiler
