// Telling a frame's opening line by the compiler's line kinds, tokens and command table.
#include "script_compiler/internal/frame_line.h"

#include <cstddef>

#include "script_compiler/internal/record_table.h"
#include "script_compiler/internal/script_lines.h"

namespace script_compiler {

FrameLine FrameLineKind(std::string_view line) {
  if (IsLabelLine(line) || line.empty()) {
    return FrameLine::kNone;
  }
  Tokens tokens(line);
  std::string_view token;
  const RecordFormat* format = tokens.Next(token) ? FindCommand(token) : nullptr;
  if (format == nullptr || format->layout != ParameterLayout::kFrame) {
    return FrameLine::kNone;
  }
  std::size_t parameters = 0;
  while (parameters <= format->parameter_count && tokens.Next(token)) {
    ++parameters;
  }
  return parameters == format->parameter_count ? FrameLine::kOpening : FrameLine::kMiscounted;
}

}  // namespace script_compiler
