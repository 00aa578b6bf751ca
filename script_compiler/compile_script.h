// Compiles a character script into the records of a character file.
#pragma once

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

struct CompileError {
  CompileErrorCode code;
  std::string message;  // the complete text a user reads, line number included
  int line;             // 1-based
};

// Lines are separated by CR LF only. Appends to `buffer`, whose i_FileLen the
// caller has set to 0; on an error the buffer holds what was appended before it.
[[nodiscard]] std::expected<void, CompileError> CompileScript(std::string_view script,
                                                              FileBuffer& buffer);

}  // namespace script_compiler
