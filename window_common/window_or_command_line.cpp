// The choice between window and command line, and the toolkit's start for the window.
#include "window_common/window_or_command_line.h"

#include <QApplication>
#include <iostream>

#include "platform/command_line_report.h"
#include "platform/display.h"
#include "platform/utf8_arguments.h"
#include "platform/windows_console.h"

namespace window_common {

int RunWindowOrCommandLine(int argc, char** argv, std::string_view program_name,
                           CommandLine command_line, const MakeWindow& make_window) {
  if (argc > 1) {
    // As the command-line-only build runs it: UTF-8 arguments and console on Windows too.
    const platform::Utf8Console console;
    platform::Utf8Arguments arguments(argc, argv);
    return command_line(arguments.argc(), arguments.argv());
  }
  // The toolkit would abort the process with a message about its plugins.
  if (!platform::HasDisplay()) {
    return platform::ReportFailure(program_name, platform::NoDisplayReason(program_name),
                                   std::cerr);
  }
  // Only now: the line above must reach the console of a user who started the program from one.
  platform::LetGoOfOwnConsole();
  QApplication application(argc, argv);
  // Destroyed before the application, as every widget must be.
  const std::unique_ptr<QWidget> window = make_window();
  window->show();
  return QApplication::exec();
}

}  // namespace window_common
