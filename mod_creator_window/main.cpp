// bundlesmith: the Plumora Mod Creator window, or with arguments its command line.
#include <QApplication>
#include <memory>

#include "command_line.h"
#include "file_dialog.h"
#include "form1.h"
#include "message_box_dialog.h"
#include "random_source.h"

int main(int argc, char** argv) {
  // The command line must run where no display exists, so it comes before
  // anything of the toolkit.
  if (argc > 1) {
    return RunBundlesmithCommandLine(argc, argv);
  }
  QApplication application(argc, argv);
  Form1 form(std::make_unique<QtFileDialog>(), std::make_unique<QtMessageBoxDialog>(),
             ProcessRandomSource());
  form.show();
  return QApplication::exec();
}
