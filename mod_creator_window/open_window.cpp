// The Plumora Mod Creator window made over the real dialogs and the user's settings.
#include "mod_creator_window/open_window.h"

#include <QSettings>
#include <memory>

#include "mod_archive/random_source.h"
#include "mod_creator_cli/command_line.h"
#include "mod_creator_window/drag_out.h"
#include "mod_creator_window/file_dialog.h"
#include "mod_creator_window/form1.h"
#include "mod_creator_window/message_box_dialog.h"
#include "window_common/path_text.h"
#include "window_common/quit_on_signal.h"
#include "window_common/run_window.h"

namespace mod_creator_window {

int OpenWindow(int argc, char** argv, const std::optional<std::filesystem::path>& file) {
  return window_common::RunWindow(
      argc, argv, mod_creator_cli::kProgramName, file,
      [](const std::optional<std::filesystem::path>& file_to_open) -> std::unique_ptr<QWidget> {
        Form1Settings settings;
        settings.user_settings = std::make_shared<QSettings>();
        auto window = std::make_unique<Form1>(
            std::make_unique<QtFileDialog>(), std::make_unique<QtMessageBoxDialog>(),
            mod_archive::ProcessRandomSource(), std::move(settings));
        // Ended from outside, the window still goes, and with it its drags' copies.
        new window_common::QuitOnSignal(window.get());
        // Before any drag of this run: the copies that earlier runs could not remove.
        DragOut::RemoveLeftBehind();
        if (file_to_open) {
          window->AddFiles({window_common::TextFromPath(*file_to_open)});
        }
        return window;
      });
}

}  // namespace mod_creator_window
