// bundlesmith: its command line, or without arguments or with a lone file the Plumora Mod Creator
// window.
#include <string_view>

#include "mod_creator_cli/command_line.h"
#include "window_common/window_or_command_line.h"
#ifdef PLUMORA_WINDOW_MODULE
#include "window_common/window_module.h"
#else
#include "mod_creator_window/open_window.h"
#endif

namespace {

// Only this executable has the window, so only its help tells of it.
constexpr std::string_view kWindowHelp =
    "Without arguments bundlesmith opens its window. bundlesmith ARCHIVE opens the window with "
    "the\n"
    "entries of the mod archive ARCHIVE listed (told by its content, whatever its name); any "
    "other\n"
    "existing file is listed as a file to pack.";

int RunCommandLine(int argc, char** argv) {
  return mod_creator_cli::RunBundlesmithCommandLine(argc, argv, kWindowHelp);
}

#ifdef PLUMORA_WINDOW_MODULE
// The window and its toolkit are loaded only when the window opens, so that a command line does
// not wait for the toolkit's libraries to be mapped.
int OpenWindow(int argc, char** argv, const std::optional<std::filesystem::path>& file) {
  return window_common::OpenWindowInModule(mod_creator_cli::kProgramName, PLUMORA_WINDOW_MODULE,
                                           argc, argv, file);
}
#else
// Windows: linked in, with Qt linked in statically, one .exe as before.
constexpr window_common::OpenWindow OpenWindow = mod_creator_window::OpenWindow;
#endif

}  // namespace

int main(int argc, char** argv) {
  return window_common::RunWindowOrCommandLine(
      argc, argv,
      {mod_creator_cli::kProgramName, mod_creator_cli::kCommandNames, RunCommandLine, OpenWindow});
}
