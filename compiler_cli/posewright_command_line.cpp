// The posewright command line: compile, decompile and check, with their exit statuses.
#include "compiler_cli/posewright_command_line.h"

#include <CLI/CLI.hpp>
#include <iostream>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "compiler_cli/internal/check_command.h"
#include "compiler_cli/internal/commands.h"
#include "platform/binary_standard_streams.h"
#include "platform/command_line_interrupt.h"
#include "platform/command_line_report.h"
#include "platform/exit_status.h"
#include "platform/fixed_path.h"
#include "platform/parse_arguments.h"

namespace compiler_cli {

namespace {

struct Arguments {
  std::string input;
  std::optional<std::string> out;
  std::vector<std::string> scripts;
  bool warnings_as_errors = false;
};

// check's, as a compiler's: 1 when a script has an error; 2 when one cannot be read, as diff
// tells trouble from a difference.
constexpr int kExitScriptErrors = 1;
constexpr int kExitTrouble = 2;

void AddCompile(CLI::App& app, Arguments& arguments) {
  CLI::App* compile = app.add_subcommand("compile", "Compile a character script");
  compile->add_option("SCRIPT", arguments.input, "The script file, or - for standard input")
      ->required();
  // The default is only help text here: out stays unset, and RunCompile picks the fixed path.
  compile->add_option("-o,--output", arguments.out,
                      "The character file to write, or - for standard output (default: " +
                          platform::DescribeFixedPath(platform::kCharacterFilePath) + ")");
}

void AddDecompile(CLI::App& app, Arguments& arguments) {
  CLI::App* decompile = app.add_subcommand(
      "decompile", "Write a script that compiles back to exactly a character file's bytes");
  decompile->add_option("CHR", arguments.input, "The character file, or - for standard input")
      ->required();
  decompile->add_option("-o,--output", arguments.out,
                        "The script file to write (default: standard output)");
}

void AddCheck(CLI::App& app, Arguments& arguments) {
  CLI::App* check = app.add_subcommand(
      "check",
      "Print every problem of each SCRIPT as FILE:LINE: error: TEXT or FILE:LINE: warning: TEXT, "
      "which editors and build tools read; exit status 0 without errors, 1 with, 2 when a script "
      "cannot be read");
  check->add_option("SCRIPT", arguments.scripts, "The script files, - for standard input")
      ->required();
  check->add_flag("--warnings-as-errors", arguments.warnings_as_errors,
                  "Count warnings as errors: print them as errors, and exit with 1 for them");
  check->footer(
      "Errors: the first as compile reports it, with its message unchanged; then those of later "
      "lines, each checked on its own, except a character file grown past 32767 bytes, which "
      "depends on every line before it. Warnings: the lines that compile skips without a word, "
      "and why (a keyword that is no command, a blank before the keyword, blanks outside a "
      "label's brackets or beside a }).");
}

int RunCheckCommand(const Arguments& arguments) {
  switch (RunCheck(arguments.scripts,
                   arguments.warnings_as_errors ? WarningsAsErrors::kYes : WarningsAsErrors::kNo,
                   std::cout, std::cerr)) {
    case CheckOutcome::kNoError:
      return platform::kExitSuccess;
    case CheckOutcome::kErrors:
      return kExitScriptErrors;
    case CheckOutcome::kUnreadable:
      break;
  }
  return kExitTrouble;
}

}  // namespace

int RunPosewrightCommandLine(int argc, char** argv, std::string_view help_footer) {
  CLI::App app("Compiles Plumora character scripts into character files.",
               std::string(kProgramName));
  if (!help_footer.empty()) {
    app.footer(std::string(help_footer));
  }
  app.set_version_flag("--version", std::string(kProgramName) + " " + PLUMORA_VERSION);
  app.allow_windows_style_options(false);  // "/path" is a file on every system
  app.require_subcommand(0, 1);
  Arguments arguments;
  AddCompile(app, arguments);
  AddDecompile(app, arguments);
  AddCheck(app, arguments);

  if (const std::optional<int> ended = platform::ParseArguments<CLI::ParseError>(
          kProgramName, app, argc, argv, std::cout, std::cerr)) {
    return *ended;
  }

  platform::UseBinaryStandardStreams();
  platform::EndCommandLineOnInterrupt();
  const bool compiling = app.got_subcommand("compile");
  try {
    if (app.got_subcommand("check")) {
      return RunCheckCommand(arguments);
    }
    const std::expected<void, CommandError> result =
        compiling ? RunCompile(arguments.input, arguments.out)
                  : RunDecompile(arguments.input, arguments.out);
    if (result) {
      return platform::kExitSuccess;
    }
    return platform::ReportFailure(kProgramName, FormatCommandError(result.error()), std::cerr);
  } catch (const std::bad_alloc&) {
    return platform::ReportFailure(
        kProgramName, FormatCommandError({arguments.input, "not enough memory"}), std::cerr);
  }
}

}  // namespace compiler_cli
