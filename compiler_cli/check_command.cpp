// posewright check: the problem finder's problems of each script as FILE:LINE: lines.
#include "compiler_cli/internal/check_command.h"

#include <expected>
#include <new>

#include "compiler_cli/internal/command_error.h"
#include "compiler_cli/internal/input_file.h"
#include "compiler_cli/internal/script_input.h"
#include "compiler_cli/posewright_command_line.h"
#include "platform/command_line_report.h"
#include "script_compiler/script_problems.h"

namespace compiler_cli {

namespace {

// True when `text` has an error, as counted.
bool ReportProblems(const std::string& file, const std::string& text,
                    WarningsAsErrors warnings_as_errors, std::ostream& out) {
  bool has_error = false;
  for (const script_compiler::ScriptProblem& problem : script_compiler::FindProblems(text)) {
    const bool error = problem.Severity() == script_compiler::ProblemSeverity::kError ||
                       warnings_as_errors == WarningsAsErrors::kYes;
    has_error = has_error || error;
    out << file << ':' << problem.line << (error ? ": error: " : ": warning: ")
        << script_compiler::ProblemText(problem) << '\n';
  }
  return has_error;
}

}  // namespace

CheckOutcome RunCheck(const std::vector<std::string>& scripts, WarningsAsErrors warnings_as_errors,
                      std::ostream& out, std::ostream& error) {
  bool has_error = false;
  bool unreadable = false;
  for (const std::string& script : scripts) {
    const std::expected<std::string, CommandError> text = ReadScript(script, kScriptFileRules);
    if (!text) {
      static_cast<void>(
          platform::ReportFailure(kProgramName, FormatCommandError(text.error()), error));
      unreadable = true;
      continue;
    }
    try {
      has_error =
          ReportProblems(InputDisplayName(script), *text, warnings_as_errors, out) || has_error;
    } catch (const std::bad_alloc&) {
      // The problems of a script of hundreds of MiB may not fit; the next script may.
      static_cast<void>(platform::ReportFailure(
          kProgramName, FormatCommandError({InputDisplayName(script), "not enough memory"}),
          error));
      unreadable = true;
    }
  }
  out.flush();
  if (!out) {
    static_cast<void>(platform::ReportFailure(
        kProgramName, FormatCommandError({"standard output", "cannot write"}), error));
    unreadable = true;
  }
  if (unreadable) {
    return CheckOutcome::kUnreadable;
  }
  return has_error ? CheckOutcome::kErrors : CheckOutcome::kNoError;
}

}  // namespace compiler_cli
