// bundlesmith without its window: every run goes to the command line.
#include "mod_creator_cli/command_line.h"
#include "platform/utf8_arguments.h"

int main(int argc, char** argv) {
  const platform::Utf8Console console;
  platform::Utf8Arguments arguments(argc, argv);
  return mod_creator_cli::RunBundlesmithCommandLine(arguments.argc(), arguments.argv());
}
