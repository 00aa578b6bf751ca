// Listing a script's label and frame lines with the compiler's own line splitting and kinds.
#include "script_compiler/script_outline.h"

#include "script_compiler/internal/frame_line.h"
#include "script_compiler/internal/script_lines.h"

namespace script_compiler {

namespace {

constexpr std::string_view kEllipsis = "\xE2\x80\xA6";

bool IsContinuationByte(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

std::string ShortenedText(std::string_view line) {
  if (line.size() <= kOutlineTextLimit) {
    return std::string(line);
  }
  std::size_t end = kOutlineTextLimit;
  while (end > 0 && IsContinuationByte(line[end])) {
    --end;
  }
  std::string text(line.substr(0, end));
  text += kEllipsis;
  return text;
}

}  // namespace

std::vector<OutlineEntry> ScriptOutline(std::string_view script) {
  std::vector<OutlineEntry> entries;
  ScriptLines lines(script);
  std::string_view line;
  for (std::size_t line_number = 1; lines.Next(line); ++line_number) {
    if (IsLabelLine(line)) {
      entries.push_back({OutlineKind::kLabel, line_number, ShortenedText(line)});
    } else if (FrameLineKind(line) != FrameLine::kNone) {
      entries.push_back({OutlineKind::kFrame, line_number, ShortenedText(line)});
    }
  }
  return entries;
}

}  // namespace script_compiler
