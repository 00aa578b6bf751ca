// The choice between window and command line, made before anything of the toolkit is loaded.
#include "window_common/window_or_command_line.h"

#include <iostream>
#include <string>
#include <vector>

#include "platform/command_line_report.h"
#include "platform/display.h"
#include "platform/utf8_arguments.h"
#include "platform/utf8_path.h"
#include "platform/windows_console.h"
#include "window_common/file_to_open.h"

namespace window_common {

namespace {

Launch LaunchOfArguments(platform::Utf8Arguments& arguments,
                         std::span<const std::string_view> command_names) {
  const std::vector<std::string_view> given(arguments.argv() + 1,
                                            arguments.argv() + arguments.argc());
  return LaunchOf(given, command_names);
}

// The file as the user gave it, which LaunchOf names for either refusal, and why no window opens
// on it.
std::string LoneFileRefusal(const Launch& launch) {
  return platform::Utf8FromPath(launch.file.value_or(std::filesystem::path())) +
         (launch.kind == Launch::Kind::kFolder ? ": is a folder" : ": no such file");
}

}  // namespace

int RunWindowOrCommandLine(int argc, char** argv, const Program& program) {
  // As the command-line-only build takes them: UTF-8 arguments on Windows too.
  platform::Utf8Arguments arguments(argc, argv);
  const Launch launch = LaunchOfArguments(arguments, program.command_names);
  if (launch.kind == Launch::Kind::kCommandLine) {
    const platform::Utf8Console console;
    return program.command_line(arguments.argc(), arguments.argv());
  }
  if (launch.kind != Launch::Kind::kWindow) {
    const platform::Utf8Console console;
    return platform::ReportFailure(program.name, LoneFileRefusal(launch), std::cerr);
  }
  // The toolkit would abort the process with a message about its plugins.
  if (!platform::HasDisplay()) {
    return platform::ReportFailure(program.name, platform::NoDisplayReason(program.name),
                                   std::cerr);
  }
  // Only now: the line above must reach the console of a user who started the program from one.
  platform::LetGoOfOwnConsole();
  // The toolkit takes its own options out of main's arguments, on Windows from the system's
  // UTF-16 command line.
  return program.open_window(argc, argv, launch.file);
}

}  // namespace window_common
