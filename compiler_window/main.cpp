// posewright: the Posewright window, or with arguments its command line.
#include <QApplication>
#include <memory>

#include "compiler_cli/posewright_command_line.h"
#include "compiler_window/form1.h"
#include "compiler_window/message_box_dialog.h"
#include "platform/fixed_path.h"

int main(int argc, char** argv) {
  // The command line must run where no display exists, so it comes before anything of the
  // toolkit.
  if (argc > 1) {
    return compiler_cli::RunPosewrightCommandLine(argc, argv);
  }

  QApplication application(argc, argv);
  compiler_window::Form1 form(std::make_unique<compiler_window::QtMessageBoxDialog>(),
                              platform::NativePathOf(platform::kCharacterFilePath));
  form.show();
  return QApplication::exec();
}
