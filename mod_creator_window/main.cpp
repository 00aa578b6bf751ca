// bundlesmith: the Plumora Mod Creator window, or with arguments its command line.
#include <QSettings>
#include <memory>
#include <string_view>

#include "mod_archive/random_source.h"
#include "mod_creator_cli/command_line.h"
#include "mod_creator_window/drag_out.h"
#include "mod_creator_window/file_dialog.h"
#include "mod_creator_window/form1.h"
#include "mod_creator_window/message_box_dialog.h"
#include "window_common/path_text.h"
#include "window_common/quit_on_signal.h"
#include "window_common/window_or_command_line.h"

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

}  // namespace

// A lone file that is an archive opens with its entries listed, any other as a file to pack.
int main(int argc, char** argv) {
  return window_common::RunWindowOrCommandLine(
      argc, argv,
      {mod_creator_cli::kProgramName, mod_creator_cli::kCommandNames, RunCommandLine,
       [](const std::optional<std::filesystem::path>& file) {
         mod_creator_window::Form1Settings settings;
         settings.user_settings = std::make_shared<QSettings>();
         auto window = std::make_unique<mod_creator_window::Form1>(
             std::make_unique<mod_creator_window::QtFileDialog>(),
             std::make_unique<mod_creator_window::QtMessageBoxDialog>(),
             mod_archive::ProcessRandomSource(), std::move(settings));
         // Ended from outside, the window still goes, and with it its drags' copies.
         new window_common::QuitOnSignal(window.get());
         // Before any drag of this run: the copies that earlier runs could not remove.
         mod_creator_window::DragOut::RemoveLeftBehind();
         if (file) {
           window->AddFiles({window_common::TextFromPath(*file)});
         }
         return window;
       }});
}
