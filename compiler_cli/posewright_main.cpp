// posewright without its window: every run goes to the command line.
#include "compiler_cli/posewright_command_line.h"
#include "platform/utf8_arguments.h"

int main(int argc, char** argv) {
  const platform::Utf8Console console;
  platform::Utf8Arguments arguments(argc, argv);
  return compiler_cli::RunPosewrightCommandLine(arguments.argc(), arguments.argv());
}
