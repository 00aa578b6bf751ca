// posewright: its command line, or without arguments or with a lone file the Posewright window.
#include <string_view>

#include "compiler_cli/posewright_command_line.h"
#include "window_common/window_or_command_line.h"
#ifdef PLUMORA_WINDOW_MODULE
#include "window_common/window_module.h"
#else
#include "compiler_window/open_window.h"
#endif

namespace {

// Only this executable has the window, so only its help tells of it.
constexpr std::string_view kWindowHelp =
    "Without arguments posewright opens its window. posewright FILE opens the window with FILE,\n"
    "a script or a character file (.chr), as when it is dropped on the window.";

int RunCommandLine(int argc, char** argv) {
  return compiler_cli::RunPosewrightCommandLine(argc, argv, kWindowHelp);
}

#ifdef PLUMORA_WINDOW_MODULE
// The window and its toolkit are loaded only when the window opens, so that a command line does
// not wait for the toolkit's libraries to be mapped.
int OpenWindow(int argc, char** argv, const std::optional<std::filesystem::path>& file) {
  return window_common::OpenWindowInModule(compiler_cli::kProgramName, PLUMORA_WINDOW_MODULE, argc,
                                           argv, file);
}
#else
// Windows: linked in, with Qt linked in statically, one .exe as before.
constexpr window_common::OpenWindow OpenWindow = compiler_window::OpenWindow;
#endif

}  // namespace

int main(int argc, char** argv) {
  return window_common::RunWindowOrCommandLine(
      argc, argv,
      {compiler_cli::kProgramName, compiler_cli::kCommandNames, RunCommandLine, OpenWindow});
}
