// The posewright command line: compile and decompile, with their exit statuses.
#include "compiler_cli/posewright_command_line.h"

#include <CLI/CLI.hpp>
#include <iostream>
#include <new>
#include <optional>
#include <string>
#include <string_view>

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
};

void AddCompile(CLI::App& app, Arguments& arguments) {
  CLI::App* compile = app.add_subcommand("compile", "Compile a character script");
  compile->add_option("SCRIPT", arguments.input, "The script file, or - for standard input")
      ->required();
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

  if (const std::optional<int> ended = platform::ParseArguments<CLI::ParseError>(
          kProgramName, app, argc, argv, std::cout, std::cerr)) {
    return *ended;
  }

  platform::UseBinaryStandardStreams();
  platform::EndCommandLineOnInterrupt();
  const bool compiling = app.got_subcommand("compile");
  try {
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
