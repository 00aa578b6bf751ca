// Every problem of a script that an editor can show at once: the first error as Save reports it,
// the errors of later lines that the compiler would find whatever comes before them, and the lines
// that the compiler skips without a word.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "script_compiler/compile_script.h"

namespace script_compiler {

enum class ProblemSeverity : std::uint8_t { kError, kWarning };

// Why the compiler skips a line without a word.
enum class SkipReason : std::uint8_t {
  kUnknownKeyword,  // its first token is no command
  kLeadingBlank,    // a blank before the keyword leaves the keyword empty
  kLabelBlanks,     // blanks or tabs outside a label's brackets make it a command line
  kClosingBlanks,   // blanks or tabs beside a "}" make it no closing line
};

struct SkippedLine {
  SkipReason reason;
  std::string keyword;  // kUnknownKeyword: the first token as it stands

  friend bool operator==(const SkippedLine&, const SkippedLine&) = default;
};

struct ScriptProblem {
  std::size_t line;  // 1-based; for a frame that is not closed, its "frame" line
  // An error is the compiler's own, whose CompileErrorText is the message.
  std::variant<CompileError, SkippedLine> what;

  [[nodiscard]] ProblemSeverity Severity() const {
    return std::holds_alternative<CompileError>(what) ? ProblemSeverity::kError
                                                      : ProblemSeverity::kWarning;
  }

  friend bool operator==(const ScriptProblem&, const ScriptProblem&) = default;
};

// The problems of `script` (lines separated by CR LF), in the order of their lines, at most one
// a line. The first error is CompileScript's. After it each line is checked on its own, as the
// compile checks it: every error but "Character file exceeds 32767 bytes" depends on nothing
// before its line, and that one depends on the bytes of every line before it, the faulty one
// included, so it is reported only as a first error. One walk over the script, whatever its
// length.
[[nodiscard]] std::vector<ScriptProblem> FindProblems(std::string_view script);

// Why the compiler skips `line` (one line, without its CR LF) without a word; nothing for a line
// that it reads.
[[nodiscard]] std::optional<SkippedLine> SkippedLineOf(std::string_view line);

// The problem in English words: an error's is CompileErrorText, unchanged; a warning's says why
// the line is ignored, a keyword's control characters written as \t, \r, \n or \xHH.
[[nodiscard]] std::string ProblemText(const ScriptProblem& problem);

}  // namespace script_compiler
