// Splitting a character script into lines and a command line into tokens, as views of the script.
#pragma once

#include <string_view>

namespace script_compiler {

// Walks the lines of a script, separated by CR LF only; a lone CR or LF is part of its line.
// An empty script has no lines; a script ending in CR LF has an empty last line.
class ScriptLines {
 public:
  explicit ScriptLines(std::string_view script);

  // The next line, or false after the last.
  [[nodiscard]] bool Next(std::string_view& line);

 private:
  std::string_view rest_;
  bool finished_;
};

// Walks the pieces of a line between single blanks: two blanks in a row give an empty token
// between them. Taken one at a time, so a line of millions of blanks costs no memory.
class Tokens {
 public:
  explicit Tokens(std::string_view line);

  // The next token, or false after the last. A line always has at least one, maybe empty.
  [[nodiscard]] bool Next(std::string_view& token);

 private:
  std::string_view rest_;
  bool finished_ = false;
};

// "[" first and "]" last, so at least two characters.
[[nodiscard]] bool IsLabelLine(std::string_view line);

// Exactly "}", with nothing around it.
[[nodiscard]] bool IsClosingLine(std::string_view line);

}  // namespace script_compiler
