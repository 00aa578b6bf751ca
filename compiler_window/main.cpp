// posewright: the Posewright window, or with arguments its command line.
#include <QApplication>
#include <iostream>
#include <memory>

#include "compiler_cli/posewright_command_line.h"
#include "compiler_window/form1.h"
#include "compiler_window/message_box_dialog.h"
#include "platform/command_line_report.h"
#include "platform/display.h"
#include "platform/fixed_path.h"
#include "platform/utf8_arguments.h"
#include "platform/windows_console.h"

int main(int argc, char** argv) {
  // The command line must run where no display exists, so it comes before anything of the
  // toolkit.
  if (argc > 1) {
    // As the command-line-only build runs it: UTF-8 arguments and console on Windows too.
    const platform::Utf8Console console;
    platform::Utf8Arguments arguments(argc, argv);
    return compiler_cli::RunPosewrightCommandLine(arguments.argc(), arguments.argv());
  }
  // The toolkit would abort the process with a message about its plugins.
  if (!platform::HasDisplay()) {
    return platform::ReportFailure(compiler_cli::kProgramName,
                                   platform::NoDisplayReason(compiler_cli::kProgramName),
                                   std::cerr);
  }
  platform::LetGoOfOwnConsole();
  QApplication application(argc, argv);
  // Without a drive C: the window still opens; Save then says why it cannot write.
  compiler_window::Form1 form(std::make_unique<compiler_window::QtMessageBoxDialog>(),
                              platform::NativePathOf(platform::kCharacterFilePath));
  form.show();
  return QApplication::exec();
}
