// The posewright command line: compile, decompile and check, with their exit statuses.
#pragma once

#include <string_view>

namespace compiler_cli {

// How the program names itself in every message.
inline constexpr std::string_view kProgramName = "posewright";

// The commands that RunPosewrightCommandLine takes as its first argument.
inline constexpr std::string_view kCommandNames[] = {"compile", "decompile", "check"};

// Runs one command given as UTF-8 arguments and returns the exit status (platform/exit_status.h):
// 0 success, 1 refused input or a file that cannot be read or written, 2 usage error; check ends
// with 1 when a script has an error and 2 when one cannot be read. With no command it prints the
// usage and returns 0. `help_footer` ends the --help text, for what the executable does besides
// its commands.
int RunPosewrightCommandLine(int argc, char** argv, std::string_view help_footer = {});

}  // namespace compiler_cli
