// main() of a program that is a window without arguments and a command line with them.
#pragma once

#include <QWidget>
#include <functional>
#include <memory>
#include <string_view>

namespace window_common {

// The program's command line over UTF-8 arguments (argv[0] the program); returns the exit status.
using CommandLine = int (*)(int argc, char** argv);

// The program's window, made once the toolkit has started.
using MakeWindow = std::function<std::unique_ptr<QWidget>()>;

// With arguments, runs `command_line` without starting the toolkit, so that it also runs where
// no display exists. Without, opens the window that `make_window` makes and returns when it has
// closed; where the window has no display to open on, names `program_name` in one line on
// standard error that points to --help, and returns the refused status. The result is main's
// exit status.
[[nodiscard]] int RunWindowOrCommandLine(int argc, char** argv, std::string_view program_name,
                                         CommandLine command_line, const MakeWindow& make_window);

}  // namespace window_common
