// The bundlesmith command line: parses the arguments, runs one command, maps its outcome to a
// status.
#include "mod_creator_cli/command_line.h"

#include <CLI/CLI.hpp>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "mod_creator_cli/internal/commands.h"
#include "platform/fixed_path.h"

namespace mod_creator_cli {

namespace {

constexpr int kSuccess = 0;
constexpr int kRefused = 1;
constexpr int kUsageError = 2;

struct Arguments {
  std::string archive;
  std::vector<std::string> files;
  std::string directory = ".";
};

struct Commands {
  CLI::App* pack;
  CLI::App* unpack;
  CLI::App* list;
  CLI::App* unpack_graphics;
};

Commands AddCommands(CLI::App& app, Arguments& arguments) {
  CLI::App* pack = app.add_subcommand("pack", "Pack the files, in the order given, into ARCHIVE");
  pack->add_option("ARCHIVE", arguments.archive, "The mod archive to write")->required();
  pack->add_option("FILE", arguments.files, "The files to store, each under its bare name");

  CLI::App* unpack = app.add_subcommand("unpack", "Recreate the files of ARCHIVE in DIR");
  unpack->add_option("ARCHIVE", arguments.archive, "The mod archive to read")->required();
  unpack
      ->add_option("DIR", arguments.directory,
                   "An existing folder for the files (default: the current folder)")
      ->check(CLI::Validator(
          [](const std::string& folder) {
            // Only "." should mean the current folder.
            return folder.empty() ? "must not be empty; give . for the current folder" : "";
          },
          ""));

  CLI::App* list = app.add_subcommand("list",
                                      "Show each entry of ARCHIVE on one line: its size in bytes, "
                                      "a tab, its name (control characters and \\ escaped)");
  list->add_option("ARCHIVE", arguments.archive, "The mod archive to read")->required();

  CLI::App* unpack_graphics = app.add_subcommand(
      "unpack-graphics", "Unpack the game's graphics archive " +
                             platform::DescribeFixedPath(platform::kGraphicsArchivePath) +
                             " into its folder");
  return {pack, unpack, list, unpack_graphics};
}

int ReportParseError(const CLI::App& app, const CLI::ParseError& error) {
  if (error.get_exit_code() == static_cast<int>(CLI::ExitCodes::Success)) {
    return app.exit(error);  // --help or --version, printed to standard output
  }
  std::cerr << "bundlesmith: " << error.what() << " (see bundlesmith --help)\n";
  return kUsageError;
}

std::expected<void, std::string> RunCommand(const Commands& commands, const Arguments& arguments) {
  if (commands.pack->parsed()) {
    return RunPack(arguments.archive, arguments.files);
  }
  if (commands.unpack->parsed()) {
    return RunUnpack(arguments.archive, arguments.directory);
  }
  if (commands.list->parsed()) {
    return RunList(arguments.archive, std::cout);
  }
  return RunUnpackGraphics(FixedGraphicsLocation(), std::cout);
}

}  // namespace

int RunBundlesmithCommandLine(int argc, char** argv) {
  CLI::App app("Packs files into Plumora mod archives and unpacks them.", "bundlesmith");
  app.set_version_flag("--version", std::string("bundlesmith ") + PLUMORA_VERSION);
  app.allow_windows_style_options(false);  // "/path" is a file on every system
  app.require_subcommand(0, 1);
  Arguments arguments;
  const Commands commands = AddCommands(app, arguments);

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    return ReportParseError(app, error);
  }
  if (app.get_subcommands().empty()) {
    std::cout << app.help();
    return kSuccess;
  }

  try {
    const std::expected<void, std::string> result = RunCommand(commands, arguments);
    if (result) {
      return kSuccess;
    }
    std::cerr << "bundlesmith: " << result.error() << '\n';
  } catch (const std::exception& error) {
    // Only running out of memory gets here: the commands report every other failure.
    std::cerr << "bundlesmith: " << error.what() << '\n';
  }
  return kRefused;
}

}  // namespace mod_creator_cli
