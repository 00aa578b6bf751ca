// Splitting a character script into lines and a command line into tokens.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Walks the lines of a script, separated by CR LF only; a lone CR or LF is part of its line.
// An empty script has no lines; a script ending in CR LF has an empty last line.
namespace script_compiler {

class ScriptLines {
 public:
  explicit ScriptLines(std::string_view script);

  // The next line, or false after the last.
  [[nodiscard]] bool Next(std::string_view& line);

 private:
  std::string_view rest_;
  bool finished_;
};

// The pieces between single blanks: two blanks in a row give an empty token between them.
[[nodiscard]] std::vector<std::string_view> SplitTokens(std::string_view line);

// Lower case for the ASCII letters only; every other byte is kept, so UTF-8 text stays intact.
[[nodiscard]] std::string ToLowerAscii(std::string_view text);

// "[" first and "]" last, so at least two characters.
[[nodiscard]] bool IsLabelLine(std::string_view line);

// Exactly "}", with nothing around it.
[[nodiscard]] bool IsClosingLine(std::string_view line);

}  // namespace script_compiler
