// The bundlesmith command line: parses the arguments, runs one command, maps its outcome to a
// status.
#include "mod_creator_cli/command_line.h"

#include <CLI/CLI.hpp>
#include <exception>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "mod_creator_cli/internal/commands.h"
#include "platform/command_line_interrupt.h"
#include "platform/command_line_report.h"
#include "platform/exit_status.h"
#include "platform/fixed_path.h"
#include "platform/parse_arguments.h"

namespace mod_creator_cli {

namespace {

struct Arguments {
  std::string archive;
  std::vector<std::string> files;
  std::string directory = ".";
  std::vector<std::string> archives;
  std::string mod_a;
  std::string mod_b;
  bool json = false;
};

struct Commands {
  CLI::App* pack;
  CLI::App* unpack;
  CLI::App* list;
  CLI::App* unpack_graphics;
  CLI::App* test;
  CLI::App* diff;
};

// test's status when an archive is damaged.
constexpr int kExitDamaged = 1;
// diff's, as cmp's and diff's: the mods differ, or one of them cannot be read.
constexpr int kExitDifferent = 1;
constexpr int kExitTrouble = 2;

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
  list->add_flag("--json", arguments.json,
                 "Print one JSON document instead: the archive, and each entry's name, size and "
                 "position");

  CLI::App* unpack_graphics = app.add_subcommand(
      "unpack-graphics", "Unpack the game's graphics archive " +
                             platform::DescribeFixedPath(platform::kGraphicsArchivePath) +
                             " into its folder");

  CLI::App* test = app.add_subcommand(
      "test",
      "Check each ARCHIVE as unpacking would, Windows' names included, writing nothing: one line "
      "per damaged archive, then a count; exit status 1 when any is damaged");
  test->add_option("ARCHIVE", arguments.archives, "The mod archives to test")->required();

  CLI::App* diff = app.add_subcommand(
      "diff",
      "Compare two mods, archives or folders, by entry name (letter case aside, as on Windows) "
      "and content: one line per difference; exit status 0 when equal, 1 when different, 2 when "
      "one cannot be read");
  diff->add_option("A", arguments.mod_a,
                   "The first mod: an archive, or a folder of the files directly inside it "
                   "(hidden ones left out)")
      ->required();
  diff->add_option("B", arguments.mod_b, "The second mod, likewise")->required();
  diff->add_flag("--json", arguments.json,
                 "Print one JSON document instead, with each entry's size, position and SHA-256");
  diff->footer(
      "Lines, in this order of kinds, each kind by name, fields parted by tabs, names escaped as "
      "list escapes them: removed SIZE NAME, added SIZE NAME, changed SIZE_A SIZE_B NAME, moved "
      "POSITION_A POSITION_B NAME (the same content at another place among the entries both "
      "archives hold), renamed NAME_A NAME_B (another letter case). Nothing for equal mods.");
  return {pack, unpack, list, unpack_graphics, test, diff};
}

OutputForm FormOf(const Arguments& arguments) {
  return arguments.json ? OutputForm::kJson : OutputForm::kText;
}

// The commands whose only outcomes are success and a failure of status 1.
std::expected<void, std::string> RunPlainCommand(const Commands& commands,
                                                 const Arguments& arguments) {
  if (commands.pack->parsed()) {
    return RunPack(arguments.archive, arguments.files);
  }
  if (commands.unpack->parsed()) {
    return RunUnpack(arguments.archive, arguments.directory);
  }
  if (commands.list->parsed()) {
    return RunList(arguments.archive, FormOf(arguments), std::cout);
  }
  const std::expected<GraphicsLocation, std::string> graphics = FixedGraphicsLocation();
  if (!graphics) {
    return std::unexpected(graphics.error());
  }
  return RunUnpackGraphics(*graphics, std::cout);
}

// The exit status, with a failure's line on standard error.
int RunCommand(const Commands& commands, const Arguments& arguments) {
  if (commands.test->parsed()) {
    const std::expected<TestOutcome, std::string> tested = RunTest(arguments.archives, std::cout);
    if (!tested) {
      return platform::ReportFailure(kProgramName, tested.error(), std::cerr);
    }
    return *tested == TestOutcome::kAllSound ? platform::kExitSuccess : kExitDamaged;
  }
  if (commands.diff->parsed()) {
    const std::expected<DiffOutcome, std::string> compared =
        RunDiff(arguments.mod_a, arguments.mod_b, FormOf(arguments), std::cout);
    if (!compared) {
      static_cast<void>(platform::ReportFailure(kProgramName, compared.error(), std::cerr));
      return kExitTrouble;
    }
    return *compared == DiffOutcome::kEqual ? platform::kExitSuccess : kExitDifferent;
  }
  const std::expected<void, std::string> result = RunPlainCommand(commands, arguments);
  if (!result) {
    return platform::ReportFailure(kProgramName, result.error(), std::cerr);
  }
  return platform::kExitSuccess;
}

}  // namespace

int RunBundlesmithCommandLine(int argc, char** argv, std::string_view help_footer) {
  CLI::App app("Packs files into Plumora mod archives and unpacks them.",
               std::string(kProgramName));
  if (!help_footer.empty()) {
    app.footer(std::string(help_footer));
  }
  app.set_version_flag("--version", std::string(kProgramName) + " " + PLUMORA_VERSION);
  app.allow_windows_style_options(false);  // "/path" is a file on every system
  app.require_subcommand(0, 1);
  Arguments arguments;
  const Commands commands = AddCommands(app, arguments);

  if (const std::optional<int> ended = platform::ParseArguments<CLI::ParseError>(
          kProgramName, app, argc, argv, std::cout, std::cerr)) {
    return *ended;
  }

  platform::EndCommandLineOnInterrupt();
  try {
    return RunCommand(commands, arguments);
  } catch (const std::exception& error) {
    // Only running out of memory gets here: the commands report every other failure.
    return platform::ReportFailure(kProgramName, error.what(), std::cerr);
  }
}

}  // namespace mod_creator_cli
