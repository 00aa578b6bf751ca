// Splitting a character script into lines and a command line into tokens.
#include "script_compiler/internal/script_lines.h"

namespace script_compiler {

namespace {

constexpr std::string_view kLineSeparator = "\r\n";

}  // namespace

ScriptLines::ScriptLines(std::string_view script) : rest_(script), finished_(script.empty()) {}

bool ScriptLines::Next(std::string_view& line) {
  if (finished_) {
    return false;
  }
  const std::size_t separator = rest_.find(kLineSeparator);
  if (separator == std::string_view::npos) {
    line = rest_;
    finished_ = true;
    return true;
  }
  line = rest_.substr(0, separator);
  rest_.remove_prefix(separator + kLineSeparator.size());
  return true;
}

std::vector<std::string_view> SplitTokens(std::string_view line) {
  std::vector<std::string_view> tokens;
  while (true) {
    const std::size_t blank = line.find(' ');
    tokens.push_back(line.substr(0, blank));
    if (blank == std::string_view::npos) {
      return tokens;
    }
    line.remove_prefix(blank + 1);
  }
}

std::string ToLowerAscii(std::string_view text) {
  std::string lower(text);
  for (char& character : lower) {
    if (character >= 'A' && character <= 'Z') {
      character = static_cast<char>(character - 'A' + 'a');
    }
  }
  return lower;
}

bool IsLabelLine(std::string_view line) {
  return line.size() >= 2 && line.front() == '[' && line.back() == ']';
}

bool IsClosingLine(std::string_view line) { return line == "}"; }

}  // namespace script_compiler
