// main() of a program that is a window without arguments or with a lone file, and a command line
// with other arguments. The choice needs no toolkit, so that a command line starts without one.
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string_view>

namespace window_common {

// The program's command line over UTF-8 arguments (argv[0] the program); returns the exit status.
using CommandLine = int (*)(int argc, char** argv);

// The program's window opened on the file, if any, over main's own arguments, from which the
// toolkit takes its options (-style, -platform, ...); returns the exit status once it has closed.
using OpenWindow = int (*)(int argc, char** argv, const std::optional<std::filesystem::path>& file);

// What main() runs: the program's name for its messages, the names of its commands (which win
// over a file of the same name), its command line and its window.
struct Program {
  std::string_view name;
  std::span<const std::string_view> command_names;
  CommandLine command_line;
  OpenWindow open_window;
};

// Without arguments, or with a lone argument that names an existing file (file_to_open.h), the
// toolkit's own options aside, opens the window with that file and returns when it has closed;
// where the window has no display to open on, names the program in one line on standard error
// that points to --help, and returns the refused status, as for a lone argument that names no
// file or a folder ("FILE: no such file", "FILE: is a folder"). With other arguments, runs the
// command line without starting the toolkit, so that it also runs where no display exists. The
// result is main's exit status.
[[nodiscard]] int RunWindowOrCommandLine(int argc, char** argv, const Program& program);

}  // namespace window_common
