// bundlesmith: the Plumora Mod Creator window, or with arguments its command line.
#include <QApplication>
#include <iostream>
#include <memory>

#include "mod_archive/random_source.h"
#include "mod_creator_cli/command_line.h"
#include "mod_creator_window/file_dialog.h"
#include "mod_creator_window/form1.h"
#include "mod_creator_window/message_box_dialog.h"
#include "platform/command_line_report.h"
#include "platform/display.h"
#include "platform/utf8_arguments.h"
#include "platform/windows_console.h"

int main(int argc, char** argv) {
  // The command line must run where no display exists, so it comes before anything of the
  // toolkit.
  if (argc > 1) {
    // As the command-line-only build runs it: UTF-8 arguments and console on Windows too.
    const platform::Utf8Console console;
    platform::Utf8Arguments arguments(argc, argv);
    return mod_creator_cli::RunBundlesmithCommandLine(arguments.argc(), arguments.argv());
  }
  // The toolkit would abort the process with a message about its plugins.
  if (!platform::HasDisplay()) {
    return platform::ReportFailure(mod_creator_cli::kProgramName,
                                   platform::NoDisplayReason(mod_creator_cli::kProgramName),
                                   std::cerr);
  }
  platform::LetGoOfOwnConsole();
  QApplication application(argc, argv);
  mod_creator_window::Form1 form(std::make_unique<mod_creator_window::QtFileDialog>(),
                                 std::make_unique<mod_creator_window::QtMessageBoxDialog>(),
                                 mod_archive::ProcessRandomSource());
  form.show();
  return QApplication::exec();
}
