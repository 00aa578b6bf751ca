// posewright without its window: every run goes to the command line.
#include "posewright_command_line.h"

int main(int argc, char** argv) { return RunPosewrightCommandLine(argc, argv); }
