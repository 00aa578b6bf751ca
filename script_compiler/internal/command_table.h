// The commands a script line can hold, with their parameter counts and count messages.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "script_compiler/compile_script.h"
#include "script_compiler/internal/character_format.h"

namespace script_compiler {

enum class CommaRemoval : std::uint8_t { kNo, kYes };

struct Command {
  std::string_view keyword;
  RecordCode record_code;
  std::size_t parameter_count;
  CommaRemoval comma_removal;
  CompileErrorCode count_error;
  std::string_view count_message;  // followed directly by the line number
};

inline constexpr std::array<Command, 6> kCommands = {{
    {"setrect", RecordCode::kSetRect, 5, CommaRemoval::kYes,
     CompileErrorCode::kSetRectParameterCount, "Function SetRect requires 5 parameters. Line: "},
    {"bigchain", RecordCode::kBigChain, 1, CommaRemoval::kNo,
     CompileErrorCode::kBigChainParameterCount, "Function BigChain requires 1 parameter. Line: "},
    {"frame", RecordCode::kFrame, 2, CommaRemoval::kNo, CompileErrorCode::kFrameParameterCount,
     "Missing parameter or { on line "},
    {"move", RecordCode::kMove, 5, CommaRemoval::kYes, CompileErrorCode::kMoveParameterCount,
     "Move requires five parameters. Line: "},
    {"rotate", RecordCode::kRotate, 5, CommaRemoval::kYes, CompileErrorCode::kRotateParameterCount,
     "Rotate requires five parameters. Line: "},
    {"drawrect", RecordCode::kDrawRect, 1, CommaRemoval::kNo,
     CompileErrorCode::kDrawRectParameterCount, "DrawRect requires one parameter. Line: "},
}};

// The command whose keyword is `keyword` (already in lower case), or nothing.
[[nodiscard]] constexpr std::optional<Command> FindCommand(std::string_view keyword) {
  for (const Command& command : kCommands) {
    if (command.keyword == keyword) {
      return command;
    }
  }
  return std::nullopt;
}

}  // namespace script_compiler
