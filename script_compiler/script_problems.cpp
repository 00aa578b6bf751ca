// Finding a script's problems with the compiler's own line rules, in one walk.
#include "script_compiler/script_problems.h"

#include <expected>

#include "script_compiler/error_text.h"
#include "script_compiler/file_buffer.h"
#include "script_compiler/internal/closing_lines.h"
#include "script_compiler/internal/compile_line.h"
#include "script_compiler/internal/script_lines.h"
#include "script_compiler/internal/trim_blanks.h"
#include "script_compiler/line_class.h"

namespace script_compiler {

namespace {

// Control characters in a keyword would break the line a command line prints, or hide in it.
std::string Escaped(std::string_view text) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string escaped;
  escaped.reserve(text.size());
  for (const char character : text) {
    const auto byte = static_cast<unsigned char>(character);
    if (character == '\t') {
      escaped += "\\t";
    } else if (character == '\r') {
      escaped += "\\r";
    } else if (character == '\n') {
      escaped += "\\n";
    } else if (byte < 0x20 || byte == 0x7F) {
      escaped += "\\x";
      escaped += kDigits[byte >> 4];
      escaped += kDigits[byte & 0xF];
    } else {
      escaped += character;
    }
  }
  return escaped;
}

std::string SkippedLineText(const SkippedLine& skipped) {
  switch (skipped.reason) {
    case SkipReason::kUnknownKeyword:
      return "This line is ignored: its keyword \"" + Escaped(skipped.keyword) +
             "\" is not a command.";
    case SkipReason::kLeadingBlank:
      return "This line is ignored: it begins with a blank, so its keyword is empty, which is "
             "not a command.";
    case SkipReason::kLabelBlanks:
      return "This line is ignored: the blanks outside its brackets make it no label.";
    case SkipReason::kClosingBlanks:
      return "This line is ignored: the blanks beside its \"}\" make it no closing line, so it "
             "closes no frame.";
  }
  return "This line is ignored.";  // no other reason is ever made
}

}  // namespace

std::optional<SkippedLine> SkippedLineOf(std::string_view line) {
  if (KindOfLine(line) != LineKind::kIgnored) {
    return std::nullopt;
  }
  // Blanks that a person does not see decide the kind: the most telling reason first.
  const std::string_view trimmed = TrimBlanks(line);
  if (IsLabelLine(trimmed)) {
    return SkippedLine{SkipReason::kLabelBlanks, {}};
  }
  if (IsClosingLine(trimmed)) {
    return SkippedLine{SkipReason::kClosingBlanks, {}};
  }
  Tokens tokens(line);
  std::string_view keyword;
  static_cast<void>(tokens.Next(keyword));  // a line always has a first token
  if (keyword.empty()) {
    return SkippedLine{SkipReason::kLeadingBlank, {}};
  }
  return SkippedLine{SkipReason::kUnknownKeyword, std::string(keyword)};
}

std::vector<ScriptProblem> FindProblems(std::string_view script) {
  std::vector<ScriptProblem> problems;
  ClosingLines closing_lines(script);
  ScriptLines lines(script);
  // Until the first error the lines append to one buffer, exactly as CompileScript's loop does;
  // after it, each line goes into an empty one, which a single line can never fill.
  FileBuffer compiled;
  FileBuffer scratch;
  bool failed = false;
  std::string_view line;
  for (std::size_t line_number = 1; lines.Next(line); ++line_number) {
    if (std::optional<SkippedLine> skipped = SkippedLineOf(line)) {
      problems.push_back({line_number, std::move(*skipped)});
      continue;
    }
    scratch.i_FileLen = 0;
    const std::expected<void, CompileError> result =
        CompileLine(line, line_number, closing_lines, failed ? scratch : compiled);
    if (!result) {
      failed = true;
      problems.push_back({line_number, result.error()});
    }
  }
  return problems;
}

std::string ProblemText(const ScriptProblem& problem) {
  if (const auto* error = std::get_if<CompileError>(&problem.what)) {
    return CompileErrorText(*error);
  }
  return SkippedLineText(std::get<SkippedLine>(problem.what));
}

}  // namespace script_compiler
