// Splitting a character script into lines and a command line into tokens, as views of the script.
#include "script_compiler/internal/script_lines.h"

namespace script_compiler {

namespace {

constexpr std::string_view kLineSeparator = "\r\n";
constexpr char kTokenSeparator = ' ';

}  // namespace

// An empty script has no lines at all, whereas a script that ends in CR LF gives one more, empty
// line after it.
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

Tokens::Tokens(std::string_view line) : rest_(line) {}

// Every single blank separates: "drawrect  1" gives "drawrect", "" and "1", and a trailing blank
// gives a last, empty token.
bool Tokens::Next(std::string_view& token) {
  if (finished_) {
    return false;
  }
  const std::size_t blank = rest_.find(kTokenSeparator);
  token = rest_.substr(0, blank);
  if (blank == std::string_view::npos) {
    finished_ = true;
  } else {
    rest_.remove_prefix(blank + 1);
  }
  return true;
}

// The size check comes first: front() and back() need a character, and a lone "[" must not count
// as both brackets. "[]" passes, with nothing between them.
bool IsLabelLine(std::string_view line) {
  return line.size() >= 2 && line.front() == '[' && line.back() == ']';
}

bool IsClosingLine(std::string_view line) { return line == "}"; }

}  // namespace script_compiler
