// The bundlesmith command line: pack, unpack, list, unpack-graphics, test and diff, with their exit
// statuses.
#pragma once

#include <string_view>

namespace mod_creator_cli {

// How the program names itself in every message.
inline constexpr std::string_view kProgramName = "bundlesmith";

// The commands that RunBundlesmithCommandLine takes as its first argument.
inline constexpr std::string_view kCommandNames[] = {"pack", "unpack", "list", "unpack-graphics",
                                                     "test", "diff"};

// Runs one command given as UTF-8 arguments and returns the exit status (platform/exit_status.h):
// 0 success, 1 refused input or a file that cannot be read or written, 2 usage error; test ends
// with 1 when an archive is damaged, diff with 1 when the mods differ and 2 when one cannot be
// read, as cmp and diff do. With no command it prints the usage and returns 0. `help_footer`, when
// not empty, ends --help: what the executable that also has the window does with other arguments.
int RunBundlesmithCommandLine(int argc, char** argv, std::string_view help_footer = {});

}  // namespace mod_creator_cli
