// bundlesmith without its window: every run goes to the command line.
#include "command_line.h"

int main(int argc, char** argv) { return RunBundlesmithCommandLine(argc, argv); }
