// The choice between window and command line, and the toolkit's start for the window.
#include "window_common/window_or_command_line.h"

#include <QApplication>
#include <iostream>
#include <string>
#include <vector>

#include "platform/command_line_report.h"
#include "platform/display.h"
#include "platform/utf8_arguments.h"
#include "platform/utf8_path.h"
#include "platform/windows_console.h"
#include "window_common/file_to_open.h"
#include "window_common/system_fonts.h"

namespace window_common {

namespace {

Launch LaunchOfArguments(platform::Utf8Arguments& arguments,
                         std::span<const std::string_view> command_names) {
  const std::vector<std::string_view> given(arguments.argv() + 1,
                                            arguments.argv() + arguments.argc());
  return LaunchOf(given, command_names);
}

// The file as the user gave it, and why no window opens on it.
std::string LoneFileRefusal(const Launch& launch) {
  return platform::Utf8FromPath(*launch.file) +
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
  // It takes its own options (-style, -platform, ...) out of argv.
  QApplication application(argc, argv);
  // Where QSettings keeps what the window remembers for the user, and what About tells.
  QCoreApplication::setOrganizationName(QStringLiteral("Plumora tools"));
  QCoreApplication::setApplicationName(QString::fromUtf8(program.name));
  QCoreApplication::setApplicationVersion(QStringLiteral(PLUMORA_VERSION));
  UseSystemFontFaces();
  // Destroyed before the application, as every widget must be.
  const std::unique_ptr<QWidget> window = program.make_window(launch.file);
  window->show();
  return QApplication::exec();
}

}  // namespace window_common
