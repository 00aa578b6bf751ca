// The choice between window and command line, and the toolkit's start for the window.
#include "window_common/window_or_command_line.h"

#include <QApplication>
#include <iostream>
#include <vector>

#include "platform/command_line_report.h"
#include "platform/display.h"
#include "platform/utf8_arguments.h"
#include "platform/windows_console.h"
#include "window_common/file_to_open.h"

namespace window_common {

namespace {

std::optional<std::filesystem::path> LoneFileOf(platform::Utf8Arguments& arguments,
                                                std::span<const std::string_view> command_names) {
  const std::vector<std::string_view> given(arguments.argv() + 1,
                                            arguments.argv() + arguments.argc());
  return FileToOpen(given, command_names);
}

}  // namespace

int RunWindowOrCommandLine(int argc, char** argv, const Program& program) {
  // As the command-line-only build takes them: UTF-8 arguments on Windows too.
  platform::Utf8Arguments arguments(argc, argv);
  const std::optional<std::filesystem::path> file = LoneFileOf(arguments, program.command_names);
  if (arguments.argc() > 1 && !file) {
    const platform::Utf8Console console;
    return program.command_line(arguments.argc(), arguments.argv());
  }
  // The toolkit would abort the process with a message about its plugins.
  if (!platform::HasDisplay()) {
    return platform::ReportFailure(program.name, platform::NoDisplayReason(program.name),
                                   std::cerr);
  }
  // Only now: the line above must reach the console of a user who started the program from one.
  platform::LetGoOfOwnConsole();
  QApplication application(argc, argv);
  // Destroyed before the application, as every widget must be.
  const std::unique_ptr<QWidget> window = program.make_window(file);
  window->show();
  return QApplication::exec();
}

}  // namespace window_common
